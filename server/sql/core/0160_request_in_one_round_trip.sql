-- A request's bookkeeping in one statement before its own: the settings of its transaction, the claim of its id, the
-- admission of its account and device, and its count against the limits. A write is counted here, under a lock on its
-- counter; a read is counted by the gateway in its memory, which hands its counts in, and is only set against the
-- limits here, so that reading writes nothing.

create function private.require_within(p_limits private.request_limits, p_target text, p_minute integer,
                                       p_day integer, p_bytes bigint)
returns void language plpgsql immutable as $$
begin
    if p_minute > p_limits.per_minute then
        raise exception 'rate_limited: too many requests for %; try again in a minute', p_target using errcode = 'TB429';
    elsif p_day > p_limits.per_day or p_bytes > p_limits.bytes_per_day then
        raise exception 'rate_limited: too many requests for % today', p_target using errcode = 'TB429';
    end if;
end $$;

-- Counts one request under a limit, and refuses it with TB429 once the limit is passed.
create function private.count_under(p_limits private.request_limits, p_subject text, p_target text, p_bytes bigint)
returns void language plpgsql as $$
declare
    counted private.request_counts;
    moment timestamp := app_now() at time zone 'UTC';
begin
    insert into private.request_counts as c
    values (p_limits.scope, p_subject, p_target, date_trunc('minute', moment), 1, date_trunc('day', moment), 1,
            p_bytes)
    on conflict (scope, subject, target) do update set
        minute_requests = case when c.minute = excluded.minute then c.minute_requests + 1 else 1 end,
        minute = excluded.minute,
        day_requests = case when c.day = excluded.day then c.day_requests + 1 else 1 end,
        day_bytes = case when c.day = excluded.day then c.day_bytes + excluded.day_bytes else excluded.day_bytes end,
        day = excluded.day
    returning * into counted;
    perform private.require_within(p_limits, p_target, counted.minute_requests, counted.day_requests,
                                   counted.day_bytes);
end $$;

-- The limits of a target for a player and, when it is known, for an address: each scope's own row, and for a player
-- the '*' row when the target has none.
create function private.limits_of(p_target text, p_address text) returns setof private.request_limits
language sql stable as $$
    select distinct on (scope) * from private.request_limits
    where (scope = 'player' and target in (p_target, '*')) or (scope = 'address' and target = p_target and p_address <> '')
    order by scope, target = '*';
$$;

create or replace function private.count_request(p_scope text, p_subject text, p_target text, p_bytes bigint)
returns void language plpgsql as $$
declare
    limits private.request_limits;
begin
    for limits in select * from private.limits_of(p_target, p_subject) where scope = p_scope loop
        perform private.count_under(limits, p_subject, p_target, p_bytes);
    end loop;
end $$;

-- The gateway's first statement in each request's transaction; all that it sets ends with that transaction. With a
-- request id it claims the id first (raising TB409 when it is settled already). A write names its target and is
-- counted; a read names it with the counts that the gateway holds of it, this one included, for each scope.
create function private.open_request(
    p_user_id text, p_now text, p_look_up text, p_device text, p_address text, p_receipt text, p_target text,
    p_bytes bigint, p_reads jsonb default null, p_request_id text default '', p_fingerprint text default '',
    p_kind text default '', p_letter text default '', p_path text default '', p_body text default '')
returns void language plpgsql as $$
declare
    limits private.request_limits;
    counts jsonb;
begin
    perform set_config('app.user_id', p_user_id, true), set_config('app.now', p_now, true),
            set_config('app.look_up', p_look_up, true), set_config('app.receipt', p_receipt, true),
            set_config('app.announcing', 'after commit', true);
    if p_request_id <> '' then
        perform private.settle_claim(p_user_id, p_request_id, p_fingerprint, p_kind, p_letter, p_path, p_body);
    end if;
    if p_user_id = '' then
        set local role tollbrisk_guest;
        return;
    end if;
    perform private.require_admitted(p_user_id);
    perform private.require_device_admitted(p_device);
    if p_target <> '' then
        for limits in select * from private.limits_of(p_target, p_address) loop
            if p_reads is null then
                perform private.count_under(limits, case limits.scope when 'player' then p_user_id else p_address end,
                                            p_target, p_bytes);
            else
                counts := p_reads -> limits.scope;
                perform private.require_within(limits, p_target, (counts ->> 0)::integer, (counts ->> 1)::integer,
                                               (counts ->> 2)::bigint);
            end if;
        end loop;
    end if;
    set local role tollbrisk_player;
end $$;

-- The gateway's last statement for a request with an id, after the request's own, which kept its answer in
-- app.answer: settles it with that answer and, if it is a letter, as the account's next entry, in one write of its
-- row; and gives the rows to announce. Last in the transaction, so that the ledger's head is locked only for the
-- moment before the commit.
create function private.close_request(p_user_id text, p_request_id text, p_letter boolean)
returns table (entry bigint, announcements text) language plpgsql as $$
declare
    numbered bigint;
begin
    if p_letter then
        insert into private.ledger_heads as head (user_id, last_entry) values (p_user_id, 1)
        on conflict (user_id) do update set last_entry = head.last_entry + 1
        returning last_entry into numbered;
    end if;
    update private.settled_requests s set status = 200, answer = current_setting('app.answer'), entry = numbered
    where s.user_id = p_user_id and s.request_id = p_request_id;
    return query select numbered, current_setting('app.announcements', true);
end $$;
