-- A band's size was one row, which every score that entered or left the band wrote and then held until its commit was
-- on disk. On a crowded band (a board that has just opened, where everyone has the same few points) those scores waited
-- for each other's flush, one at a time, and the waiters woke together at each commit. A band is now counted in eight
-- rows, and a player's scores write the one of their id; a rank adds them all up.
alter table private.score_bands add column stripe smallint not null default 0;
alter table private.score_bands drop constraint score_bands_pkey, add primary key (leaderboard_id, band_top, stripe);

create or replace function private.count_score_bands() returns trigger language plpgsql as $$
declare
    changes private.score_bands[];
begin
    if tg_op <> 'DELETE' then
        changes := array(select (leaderboard_id, private.band_top(score), 1, hashtext(user_id) & 7)::private.score_bands
                         from new_rows);
    end if;
    if tg_op <> 'INSERT' then
        changes := changes || array(
            select (leaderboard_id, private.band_top(score), -1, hashtext(user_id) & 7)::private.score_bands
            from old_rows);
    end if;
    if cardinality(changes) = 0 then
        return null;
    end if;
    -- In order, so that two players who pass each other cannot deadlock.
    insert into private.score_bands as band (leaderboard_id, band_top, stripe, players)
    select leaderboard_id, band_top, stripe, sum(players) from unnest(changes)
    group by 1, 2, 3 having sum(players) <> 0 order by 1, 2, 3
    on conflict (leaderboard_id, band_top, stripe) do update set players = band.players + excluded.players;
    return null;
end $$;
