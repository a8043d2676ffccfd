-- The gateway hashes a request's fingerprint for the settling statement; a repeat's and a refusal's are compared and
-- stored as the same hash, which the gateway now hands over too, so that one piece of code makes it.
drop function private.settled_answer(text, text, text, text, text, text, text, text, text);

create function private.settled_answer(p_user_id text, p_request_id text, p_digest text, p_status text, p_answer text,
                                       p_kind text default null, p_letter text default null, p_path text default null,
                                       p_body text default null)
returns table (status integer, answer text, same boolean, entry bigint) language plpgsql as $$
begin
    if nullif(p_status, '') is not null then
        -- After a copy that is being carried out, whose answer then stands.
        perform pg_advisory_xact_lock(hashtext(p_user_id), hashtext(p_request_id));
        insert into private.settled_requests as s (user_id, request_id, fingerprint, status, answer, kind, letter, path,
                                                   body)
        values (p_user_id, p_request_id, p_digest, p_status::integer, p_answer, nullif(p_kind, ''),
                nullif(p_letter, '')::jsonb, nullif(p_path, ''), nullif(p_body, ''))
        on conflict do nothing;
        if found then
            perform private.ledger_entry(p_user_id, p_request_id);
        end if;
    end if;
    return query
    select s.status, s.answer, s.fingerprint = p_digest, s.entry
    from private.settled_requests s where s.user_id = p_user_id and s.request_id = p_request_id;
end $$;
