-- Each player's judgement of a duel, kept once. What a judgement pays is granted by the request that made it, and the
-- account's ledger keeps that request with what it drew: a game that asks again (its file lost since, or another
-- device of the account) is told that the duel was judged, and takes the first judgement in from the ledger instead of
-- paying a second time. The duels' own tables come later in the order of the scripts, so nothing here names them
-- before the function runs.

create table private.duel_judgments (
    duel_id bigint not null,
    player_id text not null,
    outcome text not null check (outcome in ('draw', 'lose', 'notWin', 'win')),
    judged_at timestamptz not null default app_now(),
    primary key (duel_id, player_id)
);

-- `judged` is true only for the request that judged the duel; any other answers the outcome that was kept.
create function duel_judge(p_duel_id bigint, p_player_id text, p_outcome text)
returns table (duel_id bigint, outcome text, judged boolean)
language plpgsql as $$
#variable_conflict use_column
begin
    perform private.require_duelist(p_duel_id, p_player_id);
    if p_outcome is null or p_outcome not in ('draw', 'lose', 'notWin', 'win') then
        raise 'no such outcome of a duel';
    end if;
    insert into private.duel_judgments (duel_id, player_id, outcome) values (p_duel_id, p_player_id, p_outcome)
    on conflict do nothing;
    judged := found;
    return query
    select j.duel_id, j.outcome, judged from private.duel_judgments j
    where j.duel_id = p_duel_id and j.player_id = p_player_id;
end $$;
call private.expose_function('duel_judge');
