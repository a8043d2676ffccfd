-- A season's previous winners, whom its row names in limited_user, take no part in it. Their games keep their points
-- off the board; the server holds them to it: it takes no score of theirs, and naming them takes off what they scored.

-- The user ids of a list as the game reads it: trailing blanks trimmed, split at '*', pieces of two characters or fewer
-- left out.
create function private.previous_winners(p_list text) returns text[] language sql immutable
set search_path = public, pg_temp
return array(select piece from unnest(string_to_array(regexp_replace(coalesce(p_list, ''), '\s+$', ''), '*')) as piece
             where length(piece) > 2);

-- Whether the season or marathon of a board bars the player. A board's season is its newest row, as for its window.
create function private.barred(p_leaderboard_id text, p_user_id text) returns boolean language sql stable
set search_path = public, pg_temp as $$
    select coalesce((select p_user_id = any (private.previous_winners(limited_user)) from league_data
                     where leaderboard_id = p_leaderboard_id order by id desc limit 1), false)
        or (p_leaderboard_id like 'topMarathon-%'
            and exists (select from configs
                        where config_name = 'MarathonConfige' and 'topMarathon-' || config_amount = p_leaderboard_id
                          and p_user_id = any (private.previous_winners(config_values13))));
$$;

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
    elsif private.barred(p_leaderboard_id, p_user_id) then
        raise 'a previous winner takes no part in %', p_leaderboard_id;
    end if;
    return private.record_score(p_leaderboard_id, p_user_id, p_score, p_update_type, p_user_data);
end $$;
call private.expose_function('submit_score');

-- The operator names the previous winners when a season is made, or later: what they scored before then leaves the
-- board, so that the places of the others, and a draw on it, are as if they had never played.
create function private.take_off_previous_winners() returns trigger language plpgsql
set search_path = public, pg_temp as $$
begin
    -- After the scores that are on their way, and before those that come next, which then find the bar.
    perform private.lock_board(new.leaderboard_id, true);
    delete from leaderboard_scores
    where leaderboard_id = new.leaderboard_id and user_id = any (private.previous_winners(new.limited_user));
    return null;
end $$;
create trigger take_off_previous_winners after insert or update of limited_user, leaderboard_id on league_data
    for each row when (coalesce(new.limited_user, '') <> '') execute function private.take_off_previous_winners();
