-- Whether a player is barred from a board is asked at every score. As functions of SQL that set their search path,
-- these two were planned anew at each call, which cost a score more than all else that it does. In PL/pgSQL their
-- plans are kept for the session; and they name their tables in full in place of setting the search path, which each
-- call then had to set and set back.
create or replace function private.previous_winners(p_list text) returns text[]
language plpgsql immutable as $$
begin
    return array(select piece from unnest(string_to_array(regexp_replace(coalesce(p_list, ''), '\s+$', ''), '*')) as piece
                 where length(piece) > 2);
end $$;

create or replace function private.barred(p_leaderboard_id text, p_user_id text) returns boolean
language plpgsql stable as $$
begin
    return coalesce((select p_user_id = any (private.previous_winners(limited_user)) from public.league_data
                     where leaderboard_id = p_leaderboard_id order by id desc limit 1), false)
        or (p_leaderboard_id like 'topMarathon-%'
            and exists (select from public.configs
                        where config_name = 'MarathonConfige' and 'topMarathon-' || config_amount = p_leaderboard_id
                          and p_user_id = any (private.previous_winners(config_values13))));
end $$;
