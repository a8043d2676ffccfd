-- PostgreSQL plans a function's statement anew at each call while a plan made for the call's own values costs less
-- than one made for any: a statement that a value switches off, as `p_device <> '' and exists (...)` with no device or
-- `p_request_id <> '' and exists (...)` without an id, was planned at every request, which cost about as much as all
-- the rest of the request's start. Such a test is now a condition of its own around the statement that it guards, so
-- that each statement has one plan. The limits are set against the counts in one statement, without a call for each.
create or replace function private.open_request(
    p_user_id text, p_now text, p_look_up text, p_device text, p_address text, p_receipt text, p_target text,
    p_counts jsonb, p_request_id text default '')
returns void language plpgsql as $$
declare
    banned boolean;
    passed text;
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
    if p_target <> '' then
        -- The window that is passed, a minute's before a day's.
        select case when (c.counts ->> 0)::integer > l.per_minute then 'minute' else 'day' end into passed
        from private.limits_of(p_target, p_address) l, lateral (select p_counts -> l.scope) c (counts)
        where (c.counts ->> 0)::integer > l.per_minute or (c.counts ->> 1)::integer > l.per_day
           or (c.counts ->> 2)::bigint > l.bytes_per_day
        order by 1 desc
        limit 1;
        if passed = 'minute' then
            raise exception 'rate_limited: too many requests for %; try again in a minute', p_target
                using errcode = 'TB429';
        elsif passed = 'day' then
            raise exception 'rate_limited: too many requests for % today', p_target using errcode = 'TB429';
        end if;
    end if;
    set local role tollbrisk_player;
end $$;
