-- A request's start read the operator's limits, a tiny table, and set the gateway's counts against them: about as much
-- of the database's work as the rest of the start together. Each gateway now reads the limits with every settling of
-- its counts, about once a second, and refuses what passes them itself, so the start only claims the request's id and
-- admits its account and device.
drop function private.open_request(text, text, text, text, text, text, text, jsonb, text);

-- The gateway's first statement in each request's transaction; all that it sets ends with that transaction. With a
-- request id it claims the id first (raising TB409 when it is settled already).
create function private.open_request(p_user_id text, p_now text, p_look_up text, p_device text, p_receipt text,
                                     p_request_id text)
returns void language plpgsql as $$
declare
    banned boolean;
begin
    -- The lock of a request id is in the key space of two integers, apart from the boards' locks. Two ids that hash
    -- alike only wait for each other.
    perform set_config('app.user_id', p_user_id, true), set_config('app.now', p_now, true),
            set_config('app.look_up', p_look_up, true), set_config('app.receipt', p_receipt, true),
            set_config('app.announcing', 'after commit', true),
            case when p_request_id <> '' then pg_advisory_xact_lock(hashtext(p_user_id), hashtext(p_request_id)) end;
    if p_request_id <> '' then
        -- A statement of its own, so that it sees a copy that committed while this one waited.
        if exists (select from private.settled_requests where user_id = p_user_id and request_id = p_request_id) then
            raise exception 'the request is settled' using errcode = 'TB409';
        end if;
    end if;
    if p_user_id = '' then
        set local role tollbrisk_guest;
        return;
    end if;
    select a.banned_until > app_now() into banned from private.accounts a where a.id = p_user_id;
    if not found then
        raise insufficient_privilege using message = 'user not found';
    elsif banned then
        raise insufficient_privilege using message = 'user_banned: this account is banned';
    end if;
    if p_device <> '' then
        if exists (select from banned_devices where device_id = p_device) then
            raise insufficient_privilege using message = 'user_banned: this device is banned';
        end if;
    end if;
    set local role tollbrisk_player;
end $$;
