-- A match takes the one waiting player that it pairs, under that player's row, instead of locking the whole queue: as
-- a step of the day begins, thousands ask at once, and each waited for all the others.
--
-- A caller first holds its own row of the queue, and only then looks whether it is in a duel already: a match that
-- took the caller a moment ago has committed by then (the caller's row waited for it), so nobody gets into two duels.
-- A waiting row that another match holds is passed over; so is the row of a player who is asking at this moment, whose
-- own call holds it. Two who ask at the same moment may thus miss each other, and meet at their next ask, ten
-- seconds later.

create or replace function private.match_duel(p_player text, p_player_info text) returns bigint
language plpgsql as $$
declare
    patience constant interval := '15 seconds';
    starts constant timestamptz := date_trunc('second', app_now());
    own_village constant integer := coalesce(substring(split_part(p_player_info, '-', 4) from '^\d{1,6}$')::integer, 0);
    minutes constant integer := (select config_values8::integer from configs where config_name = 'ConfigDuelNew'
                                 order by id desc limit 1);
    waiting_since timestamptz;
    opponent record;
    new_id bigint;
begin
    select since into waiting_since from private.duel_queue where player_id = p_player;
    select q.player_id, q.player_info into opponent from private.duel_queue q
    where q.player_id <> p_player and q.last_asked >= app_now() - patience
    order by q.since limit 1 for update skip locked;
    if not found and waiting_since <= app_now() - patience then
        select r.player_id, r.player_info into opponent from private.duel_rivals r
        order by abs(r.village - own_village) / 4, md5(r.player_id || starts) limit 1;
    end if;
    if not found then
        return null;
    end if;

    delete from private.duel_queue where player_id in (p_player, opponent.player_id);
    insert into private.duels (starts, ends) values (starts, starts + make_interval(mins => coalesce(minutes, 0)))
    returning id into new_id;
    insert into private.duel_sides (duel_id, seat, player_id, player_info)
    values (new_id, 1, p_player, p_player_info), (new_id, 2, opponent.player_id, opponent.player_info);
    return new_id;
end $$;

create or replace function duel_starter_v2(p_player text, p_player_info text, p_start_time text, p_end_time text)
returns table (duel_id bigint, player1 text, player1_info text, player2 text, player2_info text, start_time text,
               end_time text, status text, existing_duel_id bigint)
language plpgsql as $$
declare
    patience constant interval := '15 seconds';
    info constant text := left(coalesce(p_player_info, ''), 100);
begin
    perform private.require_caller(p_player);
    insert into private.duel_queue (player_id, player_info) values (p_player, info)
    on conflict (player_id) do update set player_info = excluded.player_info, last_asked = app_now(),
        since = case when private.duel_queue.last_asked < app_now() - patience then app_now()
                     else private.duel_queue.since end;

    if private.advance_duel(private.last_duel(p_player)) then
        delete from private.duel_queue where player_id = p_player;
        status := 'PLAYER_HAS_ACTIVE_DUEL';
        existing_duel_id := private.last_duel(p_player);
    else
        duel_id := private.match_duel(p_player, info);
        status := case when duel_id is null then 'NO_OPPONENT_FOUND' else 'SUCCESS' end;
        select v.player1_id, v.player1_info, v.player2_id, v.player2_info, private.stored_date(v.starts),
               private.stored_date(v.ends)
        into player1, player1_info, player2, player2_info, start_time, end_time
        from private.duel_views v where v.duel_id = duel_starter_v2.duel_id and v.player_id = p_player;
    end if;
    -- Rows that nobody has renewed for a while, and that no other call holds.
    delete from private.duel_queue where player_id in (
        select q.player_id from private.duel_queue q where q.last_asked < app_now() - patience
        for update skip locked);
    return next;
end $$;
call private.expose_function('duel_starter_v2');
