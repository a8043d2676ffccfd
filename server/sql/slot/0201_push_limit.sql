-- The sixty a minute are counted under a lock of the sender's, so that calls at the same moment cannot all pass.
create or replace function send_push(p_player_id text, p_contents text) returns boolean language plpgsql as $$
begin
    perform pg_advisory_xact_lock(hashtext('send_push'), hashtext(private.caller()));
    delete from push_messages where sender_id = private.caller() and created_at < app_now() - interval '1 minute';
    if (select count(*) from push_messages where sender_id = private.caller()) >= 60 then
        return false;
    end if;
    insert into push_messages (sender_id, receiver_id, contents) values (private.caller(), p_player_id, p_contents);
    return true;
end $$;
call private.expose_function('send_push');
