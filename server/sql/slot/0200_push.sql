-- Push messages between players. A row only carries its message to the receiver's realtime channel.

create table push_messages (
    id bigint generated always as identity primary key,
    sender_id text not null,
    receiver_id text not null,
    contents text not null check (length(contents) between 1 and 300),
    created_at timestamptz not null default app_now()
);
create index on push_messages (sender_id, created_at);
call private.closed_table('push_messages');
grant select on push_messages to tollbrisk_player;
create policy receiver on push_messages for select using (receiver_id = private.caller());
call private.publish_inserts('push_messages', 'receiver_id');

-- The sender is always the caller. Answers false to one who sends faster than anybody plays.
create function send_push(p_player_id text, p_contents text) returns boolean language plpgsql as $$
begin
    delete from push_messages where sender_id = private.caller() and created_at < app_now() - interval '1 minute';
    if (select count(*) from push_messages where sender_id = private.caller()) >= 60 then
        return false;
    end if;
    insert into push_messages (sender_id, receiver_id, contents) values (private.caller(), p_player_id, p_contents);
    return true;
end $$;
call private.expose_function('send_push');
