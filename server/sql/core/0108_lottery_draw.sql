-- The draw follows from a secret of the database's own, which no player can read: nobody can foresee the winners, and
-- a copy of the database, such as a test's, draws them as the original would.
create table private.lottery_secret (
    only_row boolean primary key default true check (only_row),
    secret uuid not null default gen_random_uuid()
);
insert into private.lottery_secret default values;

create or replace function pick_random_winner(p_leaderboard_id text, p_top_n integer, p_winner_count integer)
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
        order by md5((select secret from private.lottery_secret) || '/' || leaderboard_id || '/' || user_id)
        limit terms.winner_count;
    end if;
    return query select * from leaderboard_lottery_results where leaderboard_id = p_leaderboard_id order by id;
end $$;
call private.expose_function('pick_random_winner');
