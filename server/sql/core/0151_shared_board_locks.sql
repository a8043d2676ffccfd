-- Scores and a board's draw wait for each other under a lock of the board's own, which scores share, instead of a share
-- of the lottery's row: every score to one board would otherwise write that row to mark itself among its sharers, one
-- after another, and wait for each other to do so. The lock is the database's own and writes nothing.
create function private.lock_board(p_leaderboard_id text, p_exclusive boolean) returns void language plpgsql as $$
begin
    if p_exclusive then
        perform pg_advisory_xact_lock(hashtextextended('board:' || p_leaderboard_id, 0));
    else
        perform pg_advisory_xact_lock_shared(hashtextextended('board:' || p_leaderboard_id, 0));
    end if;
end $$;

-- p_score_time is not believed: an early time would win every tie, and a late one would pass the end.
create or replace function submit_score(p_leaderboard_id text, p_score bigint, p_score_time text, p_update_type text,
                                        p_user_data text, p_user_id text)
returns bigint language plpgsql as $$
declare
    board record;
begin
    perform private.require_caller(p_user_id);
    if length(p_leaderboard_id) not between 3 and 100 then
        raise 'a leaderboard id has 3 to 100 characters';
    elsif length(p_user_data) > 2000 then
        raise 'the display data is too long';
    elsif p_score < 0 then
        raise 'a score is not below 0';
    end if;
    -- A score and the draw of its board's lottery wait for each other: the draw counts every score that came in time,
    -- and no score comes after the draw.
    perform private.lock_board(p_leaderboard_id, false);
    select * into board from private.board_window(p_leaderboard_id);
    if board.opens is null then
        raise 'there is no board %', p_leaderboard_id;
    elsif app_now() < board.opens or app_now() >= board.closes then
        raise 'the board % takes no scores now', p_leaderboard_id;
    end if;
    return private.record_score(p_leaderboard_id, p_user_id, p_score, p_update_type, p_user_data);
end $$;
call private.expose_function('submit_score');

-- The draw takes the best of the standings at the end. Rows that changed afterwards, which only boards written before
-- scores were held to their windows can have, take no part: their score at the end is lost.
create or replace function pick_random_winner(p_leaderboard_id text, p_top_n integer, p_winner_count integer)
returns setof leaderboard_lottery_results language plpgsql as $$
declare
    terms private.lotteries;
begin
    -- Once drawn, the winners are only read, and readers need not wait for each other.
    if exists (select from private.lotteries
               where leaderboard_id = p_leaderboard_id and drawn_at is null and ends_at <= app_now()) then
        perform private.lock_board(p_leaderboard_id, true);
    end if;
    -- A second caller waits here for the first, and then finds the draw made.
    update private.lotteries set drawn_at = app_now()
    where leaderboard_id = p_leaderboard_id and drawn_at is null and ends_at <= app_now()
    returning * into terms;
    if found then
        insert into leaderboard_lottery_results (leaderboard_id, winner_user_id, winner_score, winner_try_count,
                                                 winner_user_data)
        select leaderboard_id, user_id, score, try_count, user_data
        from (select * from leaderboard_scores
              where leaderboard_id = p_leaderboard_id and last_score_at < terms.ends_at
              order by score desc, reached limit terms.pool_size) pool
        order by md5((select secret from private.lottery_secret) || '/' || leaderboard_id || '/' || user_id)
        limit terms.winner_count;
    end if;
    return query select * from leaderboard_lottery_results where leaderboard_id = p_leaderboard_id order by id;
end $$;
call private.expose_function('pick_random_winner');
