-- A request with an id is settled inside its own statement, which runs with the player's rights: the statement's last
-- step calls this with the answer, so that the request takes no statement of its own to settle it and none to give up
-- the player's role. As in the gateway's statement before it, the request is settled with its answer and, if it is a
-- letter, as the account's next entry, in the one write of its row, and the rows to announce are given; it comes last,
-- so that the account's row is locked only for the moment before the commit. Only the caller's own request is settled.
-- It has a schema of its own, which the player's role may use: the gateway serves no schema but public.
create schema ledger;
grant usage on schema ledger to tollbrisk_player;

create function ledger.settle(p_user_id text, p_request_id text, p_fingerprint text, p_is_letter boolean,
                              p_kind text, p_letter text, p_path text, p_body text, p_answer text)
returns table (entry bigint, announcements text) language plpgsql security definer
set search_path = pg_catalog, pg_temp as $$
begin
    if p_user_id is distinct from private.caller() then
        raise insufficient_privilege using message = 'the user id is not the caller''s';
    end if;
    return query
        with head as (update private.accounts set last_entry = last_entry + 1 where id = p_user_id and p_is_letter
                      returning last_entry),
             settled as (insert into private.settled_requests as s (user_id, request_id, fingerprint, status, answer,
                                                                    kind, letter, path, body, entry)
                         values (p_user_id, p_request_id, p_fingerprint, 200, p_answer, nullif(p_kind, ''),
                                 nullif(p_letter, '')::jsonb, nullif(p_path, ''), nullif(p_body, ''),
                                 (select last_entry from head))
                         returning s.entry)
        select settled.entry, current_setting('app.announcements', true) from settled;
end $$;

grant execute on function ledger.settle to tollbrisk_player;
