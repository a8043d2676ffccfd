-- Money lotteries among the best of a leaderboard.

-- The terms of each board's draw, written with its event. A board without a row has no draw.
create table private.lotteries (
    leaderboard_id text primary key,
    ends_at timestamptz not null,
    pool_size integer not null check (pool_size >= 0),
    winner_count integer not null check (winner_count >= 0),
    drawn_at timestamptz
);

create table leaderboard_lottery_results (
    id integer generated always as identity primary key,
    leaderboard_id text not null,
    winner_user_id text not null,
    winner_score bigint not null,
    winner_try_count integer not null,
    winner_user_data text,
    created_at timestamptz not null default app_now(),
    unique (leaderboard_id, winner_user_id)
);
call private.closed_table('leaderboard_lottery_results');

-- The first call after the event's end draws, and every call gives the stored winners. Money is at stake, so the
-- caller's p_top_n and p_winner_count count for nothing.
create function pick_random_winner(p_leaderboard_id text, p_top_n integer, p_winner_count integer)
returns setof leaderboard_lottery_results language plpgsql as $$
declare
    terms private.lotteries;
begin
    -- A second caller waits here for the first, and then finds the draw made.
    update private.lotteries set drawn_at = app_now()
    where leaderboard_id = p_leaderboard_id and drawn_at is null and ends_at <= app_now()
    returning * into terms;
    if found then
        insert into leaderboard_lottery_results (leaderboard_id, winner_user_id, winner_score, winner_try_count,
                                                 winner_user_data)
        select leaderboard_id, user_id, score, try_count, user_data
        from (select * from leaderboard_scores where leaderboard_id = p_leaderboard_id
              order by score desc, reached limit terms.pool_size) pool
        order by gen_random_uuid() limit terms.winner_count;
    end if;
    return query select * from leaderboard_lottery_results where leaderboard_id = p_leaderboard_id order by id;
end $$;
call private.expose_function('pick_random_winner');
