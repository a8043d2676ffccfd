-- A write was counted against the limits here, in its own transaction and under a lock on its counter: the costliest
-- statement of a request's start, and one more row written for every write. Each gateway now counts every request in
-- its memory, as it counted reads, hands the counts with the request to private.open_request, which sets them against
-- the operator's limits, and settles what it counted with the other gateways about once a second, in one statement.

-- Adds what one gateway counted since it last settled to the counts of all, and gives those of every row that has a
-- limit. Minutes and days are seconds of the epoch, of UTC. Rows are written in the order of their key, so that
-- gateways that settle the same players together wait for each other and never deadlock.
create function private.settle_counts(p_counts jsonb)
returns table (scope text, subject text, target text, minute bigint, minute_requests integer, day bigint,
               day_requests integer, day_bytes bigint)
language sql as $$
    with given as (
        select g.scope, g.subject, g.target, to_timestamp(g.minute) at time zone 'UTC', g.minute_requests,
               to_timestamp(g.day) at time zone 'UTC', g.day_requests, g.day_bytes
        from jsonb_to_recordset(p_counts) as g (scope text, subject text, target text, minute bigint,
                                                minute_requests integer, day bigint, day_requests integer,
                                                day_bytes bigint)
        where exists (select from private.limits_of(g.target, g.subject) l where l.scope = g.scope)
        order by g.scope, g.subject, g.target),
    settled as (
        insert into private.request_counts as c select * from given
        on conflict (scope, subject, target) do update set
            minute_requests = case when c.minute = excluded.minute then c.minute_requests + excluded.minute_requests
                                   when c.minute > excluded.minute then c.minute_requests
                                   else excluded.minute_requests end,
            minute = greatest(c.minute, excluded.minute),
            day_requests = case when c.day = excluded.day then c.day_requests + excluded.day_requests
                                when c.day > excluded.day then c.day_requests
                                else excluded.day_requests end,
            day_bytes = case when c.day = excluded.day then c.day_bytes + excluded.day_bytes
                             when c.day > excluded.day then c.day_bytes
                             else excluded.day_bytes end,
            day = greatest(c.day, excluded.day)
        returning c.*)
    select s.scope, s.subject, s.target, extract(epoch from s.minute)::bigint, s.minute_requests,
           extract(epoch from s.day)::bigint, s.day_requests, s.day_bytes
    from settled s;
$$;

drop function private.open_request(text, text, text, text, text, text, text, bigint, jsonb, text);

-- The gateway's first statement in each request's transaction; all that it sets ends with that transaction. With a
-- request id it claims the id first (raising TB409 when it is settled already). A request that names its target comes
-- with the counts that the gateways hold of it, this one included, for each scope: a [minute, day, bytes of the day].
create function private.open_request(
    p_user_id text, p_now text, p_look_up text, p_device text, p_address text, p_receipt text, p_target text,
    p_counts jsonb, p_request_id text default '')
returns void language plpgsql as $$
declare
    banned boolean;
    device_banned boolean;
begin
    -- The lock of a request id is in the key space of two integers, apart from the boards' locks. Two ids that hash
    -- alike only wait for each other.
    perform set_config('app.user_id', p_user_id, true), set_config('app.now', p_now, true),
            set_config('app.look_up', p_look_up, true), set_config('app.receipt', p_receipt, true),
            set_config('app.announcing', 'after commit', true),
            case when p_request_id <> '' then pg_advisory_xact_lock(hashtext(p_user_id), hashtext(p_request_id)) end;
    -- A statement of its own, so that it sees a copy that committed while this one waited.
    if p_request_id <> ''
       and exists (select from private.settled_requests where user_id = p_user_id and request_id = p_request_id) then
        raise exception 'the request is settled' using errcode = 'TB409';
    end if;
    if p_user_id = '' then
        set local role tollbrisk_guest;
        return;
    end if;
    select a.banned_until > app_now(), p_device <> '' and exists (select from banned_devices where device_id = p_device)
    into banned, device_banned
    from private.accounts a where a.id = p_user_id;
    if not found then
        raise insufficient_privilege using message = 'user not found';
    elsif banned then
        raise insufficient_privilege using message = 'user_banned: this account is banned';
    elsif device_banned then
        raise insufficient_privilege using message = 'user_banned: this device is banned';
    end if;
    if p_target <> '' then
        perform private.require_within(l, p_target, (p_counts -> l.scope ->> 0)::integer,
                                       (p_counts -> l.scope ->> 1)::integer, (p_counts -> l.scope ->> 2)::bigint)
        from private.limits_of(p_target, p_address) l;
    end if;
    set local role tollbrisk_player;
end $$;
