-- Rivals on the board of a league's present season, once it has started.
CREATE OR REPLACE FUNCTION seed.rivals_in_league(league text) RETURNS void LANGUAGE sql AS $$
    SELECT seed.rivals_on_board(season.leaderboard_id, top * seed.elapsed(starts, ends), bottom)
    FROM seed.leagues, seed.league_row(league) AS season,
         LATERAL (SELECT to_timestamp(league_start || '+00', 'MM/DD/YYYY HH24:MI:SSTZH') AS starts,
                         to_timestamp(league_end || '+00', 'MM/DD/YYYY HH24:MI:SSTZH') AS ends) AS w
    WHERE name = league AND starts <= app_now()
$$;

SELECT seed.rivals_in_league(name) FROM seed.leagues;

-- The rest is for scenarios and for trying things out. A game sees a changed window at its next start.

-- Moves the present season to between two spans from now, such as '1 minute' and '2 hours'. Its rivals are there at
-- once, even if it has yet to start, and what was scored on its board was scored before its new end.
CREATE OR REPLACE FUNCTION seed.move_league(league text, starts interval, ends interval) RETURNS void
LANGUAGE sql AS $$
    UPDATE league_data SET league_start = seed.date_text(app_now() + starts), league_end = seed.date_text(app_now() + ends)
    WHERE id = seed.league_id(league);
    UPDATE leaderboard_scores
    SET first_score_at = least(first_score_at, app_now() + ends - interval '1 second'),
        last_score_at = least(last_score_at, app_now() + ends - interval '1 second')
    WHERE leaderboard_id = (seed.league_row(league)).leaderboard_id;
    SELECT seed.rivals_on_board((seed.league_row(league)).leaderboard_id,
                                top * seed.elapsed(app_now() + starts, app_now() + ends), bottom)
    FROM seed.leagues WHERE name = league
$$;

CREATE OR REPLACE FUNCTION seed.open_league(league text, lasting interval DEFAULT '2 days') RETURNS void
LANGUAGE sql AS $$
    SELECT seed.move_league(league, '-1 hour', lasting)
$$;

CREATE OR REPLACE FUNCTION seed.end_league(league text) RETURNS void LANGUAGE sql AS $$
    SELECT seed.move_league(league, '-2 days', '-1 minute')
$$;

-- What a player's own game shows of them on a board: the display data of their last score there, or else the name
-- that it gives, the village's. The public profile names an unnamed village by the name drawn for it in the save, which
-- the game gives no board.
CREATE OR REPLACE FUNCTION seed.own_board_data(player text, board text) RETURNS text LANGUAGE sql STABLE AS $$
    SELECT coalesce(
        (SELECT user_data FROM leaderboard_scores WHERE leaderboard_id = board AND user_id = player),
        (SELECT jsonb_build_object('username', CASE WHEN profile.username = saved.json_data_2::jsonb ->> 'FallbackName'
                                                    THEN '' ELSE coalesce(profile.username, '') END)::text
         FROM users AS profile LEFT JOIN user_saves AS saved ON saved.user_id = profile.id WHERE profile.id = player),
        jsonb_build_object('username', '')::text)
$$;

-- Gives a player the score that takes this rank, as reached before the season's end. Call it after the league has
-- been moved.
CREATE OR REPLACE FUNCTION seed.place_in_league(league text, player text, rank integer) RETURNS bigint
LANGUAGE sql AS $$
    SELECT private.record_score(leaderboard_id, player, score + 1, 'last', seed.own_board_data(player, leaderboard_id))
    FROM (SELECT * FROM leaderboard_scores
          WHERE leaderboard_id = (seed.league_row(league)).leaderboard_id AND user_id <> player
          ORDER BY score DESC OFFSET rank - 1 LIMIT 1) AS overtaken;
    UPDATE leaderboard_scores AS standing
    SET last_score_at = least(standing.last_score_at, private.content_time(season.league_end) - interval '1 second')
    FROM seed.league_row(league) AS season
    WHERE standing.leaderboard_id = season.leaderboard_id AND standing.user_id = player
    RETURNING standing.score
$$;
