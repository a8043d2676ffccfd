-- A statement of a PL/pgSQL function keeps one plan for all its calls only while a plan made for a call's own values
-- costs no less than one made for any; a function of SQL that is not inlined plans its statements at every call. A
-- board's read and the ledger's were planned anew at every call, which cost each about a fifth more than its work.

-- A board's top, a rank's counts and the ledger's entries after a cursor are read from an index the same way whatever
-- the board, the scores, the limit and the cursor; only the estimates of how many rows they find differ, which made
-- each call's own plan look the cheaper.
alter function private.rank_of(leaderboard_scores) set plan_cache_mode = force_generic_plan;
alter function public.get_leaderboard_with_user(text, text, integer) set plan_cache_mode = force_generic_plan;

create or replace function public.get_ledger(p_user_id text, p_after bigint)
returns table(entry bigint, id text, kind text, letter jsonb, path text, body text, status integer, answer text)
language plpgsql stable security definer set search_path = public, pg_temp set plan_cache_mode = force_generic_plan
as $$
begin
    perform private.require_caller(p_user_id);
    return query
        select s.entry, s.request_id, s.kind, s.letter, s.path, s.body, s.status, s.answer
        from private.settled_requests s
        where s.user_id = p_user_id and s.entry > greatest(p_after, 0)
        order by s.entry
        limit 200;
end $$;
