-- As a request's start, a session's sign-in and refresh planned their device's check at every call when they named no
-- device.
create or replace function private.require_device_admitted(p_device text) returns void language plpgsql stable as $$
begin
    if p_device <> '' then
        if exists (select from banned_devices where device_id = p_device) then
            raise insufficient_privilege using message = 'user_banned: this device is banned';
        end if;
    end if;
end $$;
