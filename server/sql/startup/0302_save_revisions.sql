-- The save row's revision, which keeps a device that has lost its account, or a stale copy, from overwriting a newer
-- save; and the paid goods of such a device, which the device that plays the account now grants.

-- An upload names in revision the revision that it replaces, 0 for none, and the row is stored with the next one. It
-- names the device that sends it and the number of the upload on that device's save, so that a device whose answer
-- was lost can go on from its own stored upload. The operator's edits, which name nothing, are not checked.
alter table user_saves
    add column revision bigint not null default 0,
    add column upload_device text,
    add column upload_number bigint not null default 0;

create function private.next_save_revision() returns trigger language plpgsql as $$
begin
    new.revision := new.revision + 1;
    return new;
end $$;
create trigger next_save_revision before insert on user_saves
for each row execute function private.next_save_revision();

-- An upload's update carries the revision that it names. The insert's conflict locks the stored row, so that of two
-- uploads that name one revision exactly one is stored.
create function private.check_save_revision() returns trigger language plpgsql as $$
declare
    same_upload boolean := new.upload_device is not distinct from old.upload_device
                           and new.upload_number = old.upload_number;
begin
    if same_upload and new.revision = old.revision then
        return new;  -- names nothing: the operator's edit
    end if;
    if same_upload and new.revision + 1 = old.revision then
        return old;  -- the upload that stored this row, once more
    end if;
    if new.revision = old.revision then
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
create trigger check_save_revision before update on user_saves
for each row execute function private.check_save_revision();

-- Each batch is what one device had granted and not saved when it lost its account. The device that plays the account
-- grants a batch once, as it keeps the batch's name in its save; settling it only stops it being offered again.
create table handed_over_purchases (
    user_id text not null,
    batch text not null,
    purchases jsonb not null,
    created_at timestamptz not null default app_now(),
    settled_at timestamptz,
    primary key (user_id, batch)
);
call private.closed_table('handed_over_purchases');

-- A batch that is sent again, because its answer was lost, is stored once.
create function hand_over_purchases(p_user_id text, p_batch text, p_purchases jsonb) returns void language sql as $$
    select private.require_caller(p_user_id);
    insert into handed_over_purchases (user_id, batch, purchases)
    values (p_user_id, p_batch, p_purchases)
    on conflict do nothing;
$$;
call private.expose_function('hand_over_purchases');

create function get_handed_over_purchases(p_user_id text) returns table (batch text, purchases jsonb)
language sql stable as $$
    select private.require_caller(p_user_id);
    select held.batch, held.purchases from handed_over_purchases held
    where held.user_id = p_user_id and held.settled_at is null
    order by held.created_at, held.batch;
$$;
call private.expose_function('get_handed_over_purchases');

create function settle_handed_over_purchases(p_user_id text, p_batch text) returns void language sql as $$
    select private.require_caller(p_user_id);
    update handed_over_purchases set settled_at = app_now()
    where user_id = p_user_id and batch = p_batch and settled_at is null;
$$;
call private.expose_function('settle_handed_over_purchases');
