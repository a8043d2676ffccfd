-- An upload that changes its save is told from one that changes nothing but what it says of itself by the two saves'
-- texts, those members aside, and no longer by reading both saves as JSON: a veteran's save of 8 kB took 0.7 ms to
-- read twice, several times the write of its row, at every upload that changed something. The game writes its save out
-- the same way each time, so that a change shows in the text; a save written out otherwise (its members in another
-- order, say) counts as changed and is stored, as every upload was before those that change nothing were left
-- unwritten. Two texts that are the same but for those members are read as JSON all the same, so that only a save that
-- really is the same is left unwritten. The other columns are compared as the row's own values, not as JSON.

create or replace function private.check_save_revision() returns trigger language plpgsql as $$
declare
    same_upload boolean := new.upload_device is not distinct from old.upload_device
                           and new.upload_number = old.upload_number;
    own_fields constant text[] := array['saveTimeDate', 'SaveUploads', 'SaveUploadsStored', 'SaveRevision'];
    -- A member's value as the game writes it, after the blanks that may follow its name, within `room` characters: a
    -- string without an escape, a number or a literal.
    value_form constant text := '^\s*(?:"[^"\\]*"|-?[0-9][-+0-9.eE]*|true|false|null)';
    room constant integer := 128;
    uploaded public.user_saves := new;
    stored public.user_saves := old;
    stored_save text;
    upload_save text;
    field text;
    upload_after text;
    stored_after text;
    upload_value text;
    stored_value text;
    same_text boolean;
    same_save boolean := false;
begin
    if same_upload and new.revision = old.revision then
        return new;  -- names nothing: the operator's edit
    end if;
    if same_upload and new.revision < old.revision and new.json_data_2 is not distinct from old.json_data_2 then
        -- The upload that stored this row, once more. It may name an older revision than the one before this row, if
        -- its device went on from an upload that it did not hear was stored.
        return old;
    end if;
    if new.revision = old.revision then
        -- What an upload says of itself, and the save, are left out of the columns' comparison.
        uploaded.revision := null; uploaded.upload_device := null; uploaded.upload_number := null;
        uploaded.updated_at := null; uploaded.json_data_2 := null;
        stored.revision := null; stored.upload_device := null; stored.upload_number := null;
        stored.updated_at := null; stored.json_data_2 := null;
        if uploaded is not distinct from stored then
            -- The stored save is read from its place once, and taken out of its compression once.
            stored_save := old.json_data_2 || '';
            same_save := new.json_data_2 is not distinct from stored_save;
            -- Each member of those names in the upload's text is given the stored one's value; then the two texts must
            -- be the same. A member that is not as the game writes it, or that one text has and the other has not,
            -- leaves it to the saves read as JSON.
            upload_save := new.json_data_2;
            same_text := not same_save;
            foreach field in array own_fields loop
                exit when same_text is not true;
                upload_after := left(split_part(upload_save, '"' || field || '":', 2), room);
                stored_after := left(split_part(stored_save, '"' || field || '":', 2), room);
                if (upload_after = '') <> (stored_after = '') then
                    same_text := null;
                    exit;
                end if;
                continue when upload_after = '';
                upload_value := substring(upload_after from value_form);
                stored_value := substring(stored_after from value_form);
                if upload_value is null or stored_value is null then
                    same_text := null;
                    exit;
                end if;
                if upload_value <> stored_value then
                    upload_save := replace(upload_save, '"' || field || '":' || upload_value,
                                           '"' || field || '":' || stored_value);
                end if;
            end loop;
            if same_text then
                same_text := upload_save = stored_save;
            end if;
            if not same_save and coalesce(same_text, true) then
                -- The texts are the same but for those members, or cannot tell: only the saves as JSON can.
                begin
                    same_save := (new.json_data_2::jsonb - own_fields) = (stored_save::jsonb - own_fields);
                exception when invalid_text_representation then
                    null;  -- a save that is no record was compared whole
                end;
            end if;
        end if;
        if same_save then
            return null;  -- changes nothing
        end if;
        new.revision := old.revision + 1;
        return new;
    end if;
    if new.upload_device = old.upload_device then
        -- The device stored the row itself and did not hear so: a later upload of its own goes on from there, and an
        -- earlier one that arrives late is stale.
        if new.upload_number > old.upload_number then
            new.revision := old.revision + 1;
            return new;
        end if;
    end if;
    raise exception using errcode = 'P0001', message = 'stale_save: the account has a newer save',
        detail = format('revision %s is stored', old.revision);
end $$;
