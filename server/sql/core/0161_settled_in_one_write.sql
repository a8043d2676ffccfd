-- A request's id was claimed by inserting its row first and settled by updating that row last: two writes of the
-- largest table for every request, the second never in place, since it sets the entry, which is indexed. The claim is
-- now a lock on the id until the transaction ends, and the row is written once, whole, as the request is settled. A
-- copy that arrives while the first is being carried out waits on the lock as it waited on the row, and then finds the
-- row settled, or, when the first was rolled back, carries the request out itself.
--
-- The account's and the device's admission are one look-up in the same step.

-- The lock of a request id, in the key space of two integers, apart from the boards' locks. Two ids that hash alike
-- only wait for each other.
create function private.lock_request_id(p_user_id text, p_request_id text) returns void language sql as $$
    select pg_advisory_xact_lock(hashtext(p_user_id), hashtext(p_request_id));
$$;

drop function private.open_request(text, text, text, text, text, text, text, bigint, jsonb, text, text, text, text,
                                   text, text);
drop function private.close_request(text, text, boolean);
drop function private.settle_claim(text, text, text, text, text, text, text);

-- The gateway's first statement in each request's transaction; all that it sets ends with that transaction. With a
-- request id it claims the id first (raising TB409 when it is settled already). A write names its target and is
-- counted; a read names it with the counts that the gateway holds of it, this one included, for each scope.
create function private.open_request(
    p_user_id text, p_now text, p_look_up text, p_device text, p_address text, p_receipt text, p_target text,
    p_bytes bigint, p_reads jsonb default null, p_request_id text default '')
returns void language plpgsql as $$
declare
    limits private.request_limits;
    counts jsonb;
    banned boolean;
    device_banned boolean;
begin
    perform set_config('app.user_id', p_user_id, true), set_config('app.now', p_now, true),
            set_config('app.look_up', p_look_up, true), set_config('app.receipt', p_receipt, true),
            set_config('app.announcing', 'after commit', true);
    if p_request_id <> '' then
        perform private.lock_request_id(p_user_id, p_request_id);
        -- A statement of its own, so that it sees a copy that committed while this one waited.
        if exists (select from private.settled_requests where user_id = p_user_id and request_id = p_request_id) then
            raise exception 'the request is settled' using errcode = 'TB409';
        end if;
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
-- app.answer: settles it with that answer and, if it is a letter, as the account's next entry, in the one write of its
-- row; and gives the rows to announce. Last in the transaction, so that the ledger's head is locked only for the
-- moment before the commit.
create function private.close_request(p_user_id text, p_request_id text, p_fingerprint text, p_is_letter boolean,
                                      p_kind text, p_letter text, p_path text, p_body text)
returns table (entry bigint, announcements text) language plpgsql as $$
declare
    numbered bigint;
begin
    if p_is_letter then
        insert into private.ledger_heads as head (user_id, last_entry) values (p_user_id, 1)
        on conflict (user_id) do update set last_entry = head.last_entry + 1
        returning last_entry into numbered;
    end if;
    insert into private.settled_requests (user_id, request_id, fingerprint, status, answer, kind, letter, path, body,
                                          entry)
    values (p_user_id, p_request_id, encode(sha256(convert_to(p_fingerprint, 'UTF8')), 'hex'), 200,
            current_setting('app.answer'), nullif(p_kind, ''), nullif(p_letter, '')::jsonb, nullif(p_path, ''),
            nullif(p_body, ''), numbered);
    return query select numbered, current_setting('app.announcements', true);
end $$;

-- Settles a refused request unless a copy was settled meanwhile, and gives the stored answer, and whether it was
-- given to this request. Without a status it only reads.
create or replace function private.settled_answer(p_user_id text, p_request_id text, p_fingerprint text,
                                                  p_status text, p_answer text, p_kind text default null,
                                                  p_letter text default null, p_path text default null,
                                                  p_body text default null)
returns table (status integer, answer text, same boolean, entry bigint) language plpgsql as $$
begin
    if nullif(p_status, '') is not null then
        -- After a copy that is being carried out, whose answer then stands.
        perform private.lock_request_id(p_user_id, p_request_id);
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
