-- The settled requests are each account's ledger. A request that the game sends as a letter of its outbox names its
-- kind, lane and note beside its id; once settled, it is the account's next entry, numbered from 1 without a gap in
-- the order of the commits. A save keeps the number of the last entry that it has taken in, its cursor, and a game
-- that starts from any save takes in every entry after it, however the save was lost, restored or handed on; so what
-- the server granted reaches the save that plays the account exactly once.

alter table private.settled_requests
    add column entry bigint,
    add column kind text,
    -- The letter's lane and note, as the game gave them.
    add column letter jsonb,
    add column path text,
    -- Null for a letter whose body must not be kept, as one that carries bank details.
    add column body text;
create unique index settled_requests_entry on private.settled_requests (user_id, entry);

create table private.ledger_heads (
    user_id text primary key,
    last_entry bigint not null default 0
);

-- The cursor of the save that the server keeps: the entries up to it are in that save.
alter table user_saves add column ledger_cursor bigint not null default 0;

-- Numbers the settled request as the account's next entry, if it is a letter. Called last in the transaction that
-- settles it, so that the head is locked only for the moment before its commit.
create function private.ledger_entry(p_user_id text, p_request_id text) returns bigint language plpgsql as $$
declare
    numbered bigint;
begin
    if not exists (select 1 from private.settled_requests
                   where user_id = p_user_id and request_id = p_request_id and kind is not null and entry is null) then
        return (select entry from private.settled_requests where user_id = p_user_id and request_id = p_request_id);
    end if;
    insert into private.ledger_heads as head (user_id, last_entry) values (p_user_id, 1)
    on conflict (user_id) do update set last_entry = head.last_entry + 1
    returning last_entry into numbered;
    update private.settled_requests set entry = numbered where user_id = p_user_id and request_id = p_request_id;
    return numbered;
end $$;

drop function private.settle_claim(text, text, text);
create function private.settle_claim(p_user_id text, p_request_id text, p_fingerprint text, p_kind text default null,
                                     p_letter text default null, p_path text default null, p_body text default null)
returns void language plpgsql as $$
begin
    insert into private.settled_requests (user_id, request_id, fingerprint, kind, letter, path, body)
    values (p_user_id, p_request_id, encode(sha256(convert_to(p_fingerprint, 'UTF8')), 'hex'), nullif(p_kind, ''),
            nullif(p_letter, '')::jsonb, nullif(p_path, ''), nullif(p_body, ''))
    on conflict do nothing;
    if not found then
        raise exception 'the request is settled' using errcode = 'TB409';
    end if;
end $$;

drop function private.settle_answer(text, text, integer, text);
create function private.settle_answer(p_user_id text, p_request_id text, p_status integer, p_answer text)
returns bigint language sql as $$
    update private.settled_requests set status = p_status, answer = p_answer
    where user_id = p_user_id and request_id = p_request_id;
    select private.ledger_entry(p_user_id, p_request_id);
$$;

drop function private.settled_answer(text, text, text, text, text);
create function private.settled_answer(p_user_id text, p_request_id text, p_fingerprint text, p_status text,
                                       p_answer text, p_kind text default null, p_letter text default null,
                                       p_path text default null, p_body text default null)
returns table (status integer, answer text, same boolean, entry bigint) language plpgsql as $$
begin
    if nullif(p_status, '') is not null then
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

-- The account's entries after a cursor, oldest first, at most a page of them.
create function get_ledger(p_user_id text, p_after bigint) returns table (
    entry bigint, id text, kind text, letter jsonb, path text, body text, status integer, answer text)
language sql stable as $$
    select private.require_caller(p_user_id);
    select s.entry, s.request_id, s.kind, s.letter, s.path, s.body, s.status, s.answer
    from private.settled_requests s
    where s.user_id = p_user_id and s.entry > greatest(p_after, 0)
    order by s.entry
    limit 200;
$$;
call private.expose_function('get_ledger');
