-- A realtime socket stays signed in while it is connected, so a ban or a deletion is announced to the gateways, which
-- close the sockets of that account or device. The operator makes these changes, one at a time, so the announcement
-- is made inside the change's own transaction.

create function private.announce_gone() returns trigger language plpgsql
set search_path = public, pg_temp as $$
begin
    if tg_table_name = 'banned_devices' then
        perform pg_notify('tollbrisk_inserts', json_build_object('gone', 'device', 'device', new.device_id)::text);
    else
        perform pg_notify('tollbrisk_inserts', json_build_object('gone', 'account', 'user', old.id)::text);
    end if;
    return null;
end $$;

create trigger announce_ban after update of banned_until on private.accounts
    for each row when (new.banned_until is not null and new.banned_until is distinct from old.banned_until)
    execute function private.announce_gone();
create trigger announce_deletion after delete on private.accounts
    for each row execute function private.announce_gone();
create trigger announce_ban after insert or update of device_id on banned_devices
    for each row execute function private.announce_gone();
