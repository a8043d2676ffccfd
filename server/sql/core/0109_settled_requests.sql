-- Requests that grant, count or record something carry an id that the game makes. Each is settled here in the
-- transaction of its effect, so a request is carried out once however often it arrives, and every repeat gets the
-- first answer.

create table private.settled_requests (
    user_id text not null,
    request_id text not null,
    -- What the request asked: the same id given to another request is refused.
    fingerprint text not null,
    -- Null only inside the transaction that carries the request out.
    status integer,
    answer text,
    settled_at timestamptz not null default app_now(),
    primary key (user_id, request_id)
);
create index on private.settled_requests (settled_at);

-- The first step of a request with an id. Another copy that is being carried out holds the key until it ends; one
-- that has been committed makes this raise, and the gateway answers with what it stored.
create function private.settle_claim(p_user_id text, p_request_id text, p_fingerprint text) returns void
language plpgsql as $$
begin
    insert into private.settled_requests (user_id, request_id, fingerprint)
    values (p_user_id, p_request_id, encode(sha256(convert_to(p_fingerprint, 'UTF8')), 'hex'))
    on conflict do nothing;
    if not found then
        raise exception 'the request is settled' using errcode = 'TB409';
    end if;
end $$;

-- The last step: the answer that every repeat will get.
create function private.settle_answer(p_user_id text, p_request_id text, p_status integer, p_answer text) returns void
language sql as $$
    update private.settled_requests set status = p_status, answer = p_answer
    where user_id = p_user_id and request_id = p_request_id;
$$;

-- Settles a refused request unless a copy was settled meanwhile, and gives the stored answer, and whether it was
-- given to this request. Without a status it only reads.
create function private.settled_answer(p_user_id text, p_request_id text, p_fingerprint text, p_status text,
                                       p_answer text)
returns table (status integer, answer text, same boolean) language sql as $$
    insert into private.settled_requests as s (user_id, request_id, fingerprint, status, answer)
    select p_user_id, p_request_id, encode(sha256(convert_to(p_fingerprint, 'UTF8')), 'hex'), p_status::integer,
           p_answer
    where nullif(p_status, '') is not null
    on conflict do nothing;
    select s.status, s.answer, s.fingerprint = encode(sha256(convert_to(p_fingerprint, 'UTF8')), 'hex')
    from private.settled_requests s where s.user_id = p_user_id and s.request_id = p_request_id;
$$;
