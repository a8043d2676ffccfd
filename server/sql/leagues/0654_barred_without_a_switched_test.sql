-- Whether a player is barred from a board is asked at every score. The marathon's check was a condition of the same
-- statement as the season's, switched off by the board's name on every other board; so a plan made for the call's own
-- values, which leaves that check out, looked the cheaper one, and the statement was planned anew at every score, at
-- about five times the cost of its work. The test of the name is now a step of its own.
create or replace function private.barred(p_leaderboard_id text, p_user_id text) returns boolean
language plpgsql stable as $$
begin
    if coalesce((select p_user_id = any (private.previous_winners(limited_user)) from public.league_data
                 where leaderboard_id = p_leaderboard_id order by id desc limit 1), false) then
        return true;
    end if;
    if p_leaderboard_id like 'topMarathon-%' then
        return exists (select from public.configs
                       where config_name = 'MarathonConfige' and 'topMarathon-' || config_amount = p_leaderboard_id
                         and p_user_id = any (private.previous_winners(config_values13)));
    end if;
    return false;
end $$;
