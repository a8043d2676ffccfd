-- One-on-one duels. The times that games send are ignored: a duel runs on the server's clock, for the configured length.

create table private.duels (
    id bigint generated always as identity primary key,
    starts timestamptz not null,
    ends timestamptz not null,
    -- Set by the first look after the end. From then on nothing changes, so both players judge the same scores.
    settled boolean not null default false
);

create table private.duel_sides (
    duel_id bigint not null references private.duels on delete cascade,
    seat smallint not null check (seat in (1, 2)),
    player_id text not null,
    player_info text not null,
    score bigint not null default 0,
    try_count integer not null default 0,
    last_updated timestamptz not null default app_now(),
    primary key (duel_id, seat),
    unique (player_id, duel_id)
);

-- Those who are asking for a duel. A game asks every ten seconds.
create table private.duel_queue (
    player_id text primary key,
    player_info text not null,
    since timestamptz not null default app_now(),
    last_asked timestamptz not null default app_now()
);

-- Who steps in when nobody else comes. Only a local server seeds any.
create table private.duel_rivals (
    player_id text primary key,
    player_info text not null,
    village integer not null,
    bet integer not null
);

-- Each duel twice, once as each of its players sees it.
create view private.duel_views as
select d.id as duel_id, d.starts, d.ends, d.settled, own.player_id,
       one.player_id as player1_id, one.player_info as player1_info,
       two.player_id as player2_id, two.player_info as player2_info,
       one.score as player1_score, one.try_count as player1_try_count,
       two.score as player2_score, two.try_count as player2_try_count,
       own.player_info, own.score as player_score, own.try_count as player_try_count, own.last_updated,
       other.player_id as opponent_id, other.player_info as opponent_info, other.score as opponent_score,
       other.try_count as opponent_try_count, other.last_updated as opponent_last_updated
from private.duels d
join private.duel_sides own on own.duel_id = d.id
join private.duel_sides other on other.duel_id = d.id and other.seat <> own.seat
join private.duel_sides one on one.duel_id = d.id and one.seat = 1
join private.duel_sides two on two.duel_id = d.id and two.seat = 2;

-- A number below p_count that is always the same for one key.
create function private.duel_draw(p_key text, p_count integer) returns integer language sql immutable
return ('x' || left(md5(p_key), 7))::bit(28)::integer % p_count;

-- Locks a duel, lets a rival in it catch up with the clock, and tells whether it still takes points.
create function private.advance_duel(p_duel_id bigint) returns boolean language plpgsql as $$
declare
    duel private.duels;
    share float8;
begin
    select * into duel from private.duels where id = p_duel_id for update;
    if not found or duel.settled then
        return false;
    end if;
    share := case when app_now() >= duel.ends then 1
                  else extract(epoch from app_now() - duel.starts) / extract(epoch from duel.ends - duel.starts) end;

    -- A rival makes three to eight attacks and raids, at moments that are scattered over the duel.
    update private.duel_sides s
    set (score, try_count) = (
            select coalesce(sum(r.bet * (5 + 2 * private.duel_draw(key || 'kind', 2))), 0), count(*)
            from generate_series(1, 3 + private.duel_draw(duel.id || s.player_id, 6)) as strike,
                 concat_ws(':', duel.id, s.player_id, strike) as key
            where 1 + private.duel_draw(key, 100) <= 100 * share),
        last_updated = least(app_now(), duel.ends)
    from private.duel_rivals r
    where s.duel_id = duel.id and r.player_id = s.player_id;

    update private.duels set settled = true where id = duel.id and app_now() >= ends;
    return not found;
end $$;

-- Refuses all but the caller's own duels.
create function private.require_duelist(p_duel_id bigint, p_player_id text) returns void language plpgsql as $$
begin
    perform private.require_caller(p_player_id);
    if not exists (select from private.duel_sides where duel_id = p_duel_id and player_id = p_player_id) then
        raise insufficient_privilege using message = 'the duel is not the caller''s';
    end if;
end $$;

create function private.last_duel(p_player_id text) returns bigint language sql stable
return (select max(duel_id) from private.duel_sides where player_id = p_player_id);

-- Queues the player, and starts a duel with whoever has waited longest, or after a while with a rival. Null if none.
create function private.match_duel(p_player text, p_player_info text) returns bigint language plpgsql as $$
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
    delete from private.duel_queue where last_asked < app_now() - patience;
    insert into private.duel_queue (player_id, player_info) values (p_player, p_player_info)
    on conflict (player_id) do update set player_info = excluded.player_info, last_asked = app_now()
    returning since into waiting_since;

    select player_id, player_info into opponent from private.duel_queue where player_id <> p_player order by since limit 1;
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

create function duel_starter_v2(p_player text, p_player_info text, p_start_time text, p_end_time text)
returns table (duel_id bigint, player1 text, player1_info text, player2 text, player2_info text, start_time text,
               end_time text, status text, existing_duel_id bigint)
language plpgsql as $$
begin
    perform private.require_caller(p_player);
    -- One match at a time, so that nobody gets into two duels and no two callers miss each other.
    lock table private.duel_queue in exclusive mode;

    if private.advance_duel(private.last_duel(p_player)) then
        status := 'PLAYER_HAS_ACTIVE_DUEL';
        existing_duel_id := private.last_duel(p_player);
    else
        duel_id := private.match_duel(p_player, left(coalesce(p_player_info, ''), 100));
        status := case when duel_id is null then 'NO_OPPONENT_FOUND' else 'SUCCESS' end;
        select v.player1_id, v.player1_info, v.player2_id, v.player2_info, private.stored_date(v.starts),
               private.stored_date(v.ends)
        into player1, player1_info, player2, player2_info, start_time, end_time
        from private.duel_views v where v.duel_id = duel_starter_v2.duel_id and v.player_id = p_player;
    end if;
    return next;
end $$;
call private.expose_function('duel_starter_v2');

create function duel_get_last_v2(p_player_id text, p_current_time text)
returns table (duel_id bigint, player1_id text, player1_info text, player2_id text, player2_info text, start_time text,
               end_time text, player1_score bigint, player1_try_count integer, player2_score bigint,
               player2_try_count integer, is_active boolean, has_active_duel boolean)
language sql as $$
    select private.require_caller(p_player_id);
    select private.advance_duel(private.last_duel(p_player_id));
    select duel_id, player1_id, player1_info, player2_id, player2_info, private.stored_date(starts), private.stored_date(ends),
           player1_score, player1_try_count, player2_score, player2_try_count, not settled, not settled
    from private.duel_views where player_id = p_player_id order by duel_id desc limit 1;
$$;
call private.expose_function('duel_get_last_v2');

-- Adds the points of one attack or raid. After the end it adds nothing, and answers the final totals.
create function duel_update_score_v2(p_duel_id bigint, p_player_id text, p_new_score integer, p_last_updated text)
returns table (duel_id bigint, player_id text, score bigint, try_count integer, last_updated text, opponent_id text,
               opponent_score bigint, opponent_try_count integer, opponent_last_updated text)
language plpgsql as $$
begin
    perform private.require_duelist(p_duel_id, p_player_id);
    if p_new_score is null or p_new_score <= 0 then
        raise 'a score is above 0';
    end if;
    if private.advance_duel(p_duel_id) then
        update private.duel_sides s
        set score = s.score + p_new_score, try_count = s.try_count + 1, last_updated = app_now()
        where s.duel_id = p_duel_id and s.player_id = p_player_id;
    end if;
    return query
    select v.duel_id, v.player_id, v.player_score, v.player_try_count, private.stored_date(v.last_updated), v.opponent_id,
           v.opponent_score, v.opponent_try_count, private.stored_date(v.opponent_last_updated)
    from private.duel_views v where v.duel_id = p_duel_id and v.player_id = p_player_id;
end $$;
call private.expose_function('duel_update_score_v2');

create function duel_get_scores(p_duel_id bigint, p_player_id text)
returns table (player_score bigint, player_try_count integer, opponent_score bigint, opponent_try_count integer,
               player_info text, opponent_info text)
language sql as $$
    select private.require_duelist(p_duel_id, p_player_id);
    select private.advance_duel(p_duel_id);
    select player_score, player_try_count, opponent_score, opponent_try_count, player_info, opponent_info
    from private.duel_views where duel_id = p_duel_id and player_id = p_player_id;
$$;
call private.expose_function('duel_get_scores');

-- The last twenty finished duels, the newest first.
create function duel_get_recent_history(p_player_id text, p_current_time text)
returns table (duel_id bigint, player1_id text, player1_info text, player2_id text, player2_info text, start_time text,
               end_time text, player_score bigint, player_try_count integer, opponent_score bigint,
               opponent_try_count integer, player_won boolean, is_draw boolean, duel_completed boolean)
language sql as $$
    select private.require_caller(p_player_id);
    select private.advance_duel(private.last_duel(p_player_id));
    select duel_id, player1_id, player1_info, player2_id, player2_info, private.stored_date(starts), private.stored_date(ends),
           player_score, player_try_count, opponent_score, opponent_try_count, player_score > opponent_score,
           player_score = opponent_score, settled
    from private.duel_views where player_id = p_player_id and settled order by duel_id desc limit 20;
$$;
call private.expose_function('duel_get_recent_history');
