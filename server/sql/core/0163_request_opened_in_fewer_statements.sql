-- A request's first statement ran a dozen statements of its own, each with its own cost to start, to count the request
-- under each limit one at a time and to ask each question apart. It now runs five: the settings and the lock of the
-- id, the look-up of the id, the account's and the device's admission, the counts under every limit at once, and the
-- role.
create or replace function private.open_request(
    p_user_id text, p_now text, p_look_up text, p_device text, p_address text, p_receipt text, p_target text,
    p_bytes bigint, p_reads jsonb default null, p_request_id text default '')
returns void language plpgsql as $$
declare
    banned boolean;
    device_banned boolean;
    moment timestamp;
    checked integer;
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
    if p_target = '' then
        null;
    elsif p_reads is null then
        -- A write is counted here, under a lock on each of its counters until the commit.
        moment := app_now() at time zone 'UTC';
        with limits as (select * from private.limits_of(p_target, p_address)),
        counted as (
            insert into private.request_counts as c
            select l.scope, case l.scope when 'player' then p_user_id else p_address end, p_target,
                   date_trunc('minute', moment), 1, date_trunc('day', moment), 1, p_bytes
            from limits l
            on conflict (scope, subject, target) do update set
                minute_requests = case when c.minute = excluded.minute then c.minute_requests + 1 else 1 end,
                minute = excluded.minute,
                day_requests = case when c.day = excluded.day then c.day_requests + 1 else 1 end,
                day_bytes = case when c.day = excluded.day then c.day_bytes + excluded.day_bytes
                                 else excluded.day_bytes end,
                day = excluded.day
            returning c.*)
        -- Each verdict is read, so that none is left unasked.
        select count(checks.verdict) into checked
        from (select private.require_within(l, p_target, c.minute_requests, c.day_requests, c.day_bytes)::text
              from limits l join counted c using (scope)) as checks (verdict);
    else
        perform private.require_within(l, p_target, (p_reads -> l.scope ->> 0)::integer,
                                       (p_reads -> l.scope ->> 1)::integer, (p_reads -> l.scope ->> 2)::bigint)
        from private.limits_of(p_target, p_address) l;
    end if;
    set local role tollbrisk_player;
end $$;

create or replace function private.settled_answer(p_user_id text, p_request_id text, p_fingerprint text,
                                                  p_status text, p_answer text, p_kind text default null,
                                                  p_letter text default null, p_path text default null,
                                                  p_body text default null)
returns table (status integer, answer text, same boolean, entry bigint) language plpgsql as $$
begin
    if nullif(p_status, '') is not null then
        -- After a copy that is being carried out, whose answer then stands.
        perform pg_advisory_xact_lock(hashtext(p_user_id), hashtext(p_request_id));
        insert into private.settled_requests as s (user_id, request_id, fingerprint, status, answer, kind, letter, path,
                                                   body)
        values (p_user_id, p_request_id, encode(sha256(convert_to(p_fingerprint, 'UTF8')), 'hex'), p_status::integer,
                p_answer, nullif(p_kind, ''), nullif(p_letter, '')::jsonb, nullif(p_path, ''), nullif(p_body, ''))
        on conflict do nothing;
        if found then
            perform private.ledger_entry(p_user_id, p_request_id);
        end if;
    end if;
    return query
    select s.status, s.answer, s.fingerprint = encode(sha256(convert_to(p_fingerprint, 'UTF8')), 'hex'), s.entry
    from private.settled_requests s where s.user_id = p_user_id and s.request_id = p_request_id;
end $$;

drop function private.lock_request_id(text, text);
