-- A copy of the upload that stored the row carries the same save. An older copy of the device's own file numbers its next
-- upload as the device numbered one that it made after the copy, and may so reach the number of the upload that
-- stored the row, with another save: that is stale like any other upload that names an older revision, so the device
-- takes the server's save again and the later one is not replaced by the older.

create or replace function private.check_save_revision() returns trigger language plpgsql as $$
declare
    same_upload boolean := new.upload_device is not distinct from old.upload_device
                           and new.upload_number = old.upload_number;
    own_columns constant text[] := array['revision', 'upload_device', 'upload_number', 'updated_at', 'json_data_2'];
    own_fields constant text[] := array['saveTimeDate', 'SaveUploads', 'SaveUploadsStored', 'SaveRevision'];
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
        if to_jsonb(new) - own_columns = to_jsonb(old) - own_columns then
            begin
                same_save := new.json_data_2 is not distinct from old.json_data_2
                             or (new.json_data_2::jsonb - own_fields) = (old.json_data_2::jsonb - own_fields);
            exception when invalid_text_representation then
                null;  -- a save that is no record was compared whole
            end;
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
