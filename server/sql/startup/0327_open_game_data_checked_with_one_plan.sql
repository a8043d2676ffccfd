-- Asked at every start of the game and on its way: as a function of SQL, its statements were planned at every call,
-- which cost it more than their work. In PL/pgSQL their plans are kept for the session.
create or replace function public.check_new_open_game_data(p_userid text, p_last_id bigint) returns boolean
language plpgsql stable security definer set search_path = public, pg_temp as $$
begin
    perform private.require_caller(p_userid);
    return exists (select from "OpenGameData" own
                   join "OpenGameData" later on later.userid = own.userid and later.id > own.id
                   where own.id = p_last_id and own.userid = p_userid and later.deviceid is distinct from own.deviceid);
end $$;
