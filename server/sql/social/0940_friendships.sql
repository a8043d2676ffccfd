-- Friend requests, friendships and blocks. The times that games send are ignored.

create table private.friendships (
    requester text not null references private.accounts on delete cascade,
    target text not null references private.accounts on delete cascade check (target <> requester),
    accepted boolean not null default false,
    requester_data jsonb check (length(requester_data::text) <= 1024),
    requested_at timestamptz not null default app_now(),
    primary key (requester, target)
);
create index on private.friendships (target);

create table private.friend_blocks (
    blocker_id text not null references private.accounts on delete cascade,
    blocked_id text not null references private.accounts on delete cascade check (blocked_id <> blocker_id),
    primary key (blocker_id, blocked_id)
);

-- What each player has to do with each other one. Only the blocker sees a block.
create view private.relations as
select r.own_id, r.other_id, r.status, coalesce(p.username, '') as username,
       least(greatest(p.avatarindex, 0), 999999)::integer as avatar_index,
       least(greatest(p.vip, 0), 999999)::integer as vip_level
from (select side.own_id, side.other_id, case when f.accepted then 'accepted' else 'pending' end as status
      from private.friendships f, lateral (values (f.requester, f.target), (f.target, f.requester)) side (own_id, other_id)
      union all
      select blocker_id, blocked_id, 'blocked' from private.friend_blocks) r
left join user_sortable_data p on p.userid = r.other_id;

-- Checks the caller, and makes the two players' calls about each other take turns.
create function private.lock_pair(p_caller text, p_other text) returns void language plpgsql as $$
begin
    perform private.require_caller(p_caller);
    perform pg_advisory_xact_lock(hashtext('friendships'), hashtext(least(p_caller, p_other) || greatest(p_caller, p_other)));
end $$;

-- Asking a player who has asked already accepts their request.
create function friendships_send_request(p_sender_id text, p_receiver_id text, p_request_time text, p_user_data jsonb)
returns text language plpgsql as $$
begin
    perform private.lock_pair(p_sender_id, p_receiver_id);
    if p_receiver_id = p_sender_id or not exists (select from private.accounts where id = p_receiver_id)
       or exists (select from private.friend_blocks
                  where (blocker_id, blocked_id) in ((p_sender_id, p_receiver_id), (p_receiver_id, p_sender_id))) then
        raise 'This player cannot be asked';
    end if;
    update private.friendships set accepted = true where requester = p_receiver_id and target = p_sender_id;
    if not found then
        insert into private.friendships (requester, target, requester_data)
        values (p_sender_id, p_receiver_id, p_user_data) on conflict do nothing;
    end if;
    return friendships_get_status(p_sender_id, p_receiver_id);
end $$;
call private.expose_function('friendships_send_request');

create function friendships_cancel_request(p_requester text, p_target text) returns boolean language plpgsql as $$
begin
    perform private.lock_pair(p_requester, p_target);
    delete from private.friendships where requester = p_requester and target = p_target and not accepted;
    return found;
end $$;
call private.expose_function('friendships_cancel_request');

-- Also declines a request.
create function friendships_remove_friend(user1 text, user2 text) returns boolean language plpgsql as $$
begin
    perform private.lock_pair(user1, user2);
    delete from private.friendships where (requester, target) in ((user1, user2), (user2, user1));
    return found;
end $$;
call private.expose_function('friendships_remove_friend');

create function friendships_block_user(blocker text, blocked text, block_time text) returns boolean language plpgsql as $$
begin
    perform friendships_remove_friend(blocker, blocked);
    insert into private.friend_blocks select blocker, id from private.accounts where id = blocked and id <> blocker
    on conflict do nothing;
    return found;
end $$;
call private.expose_function('friendships_block_user');

create function friendships_unblock_user(blocker text, blocked text) returns boolean language plpgsql as $$
begin
    perform private.lock_pair(blocker, blocked);
    delete from private.friend_blocks where blocker_id = blocker and blocked_id = blocked;
    return found;
end $$;
call private.expose_function('friendships_unblock_user');

create function friendships_get_status(user1 text, user2 text) returns text language plpgsql as $$
begin
    perform private.require_caller(user1);
    return (select status from private.relations where own_id = user1 and other_id = user2);
end $$;
call private.expose_function('friendships_get_status');

create function friendships_get_all(p_user_id text)
returns table (friend_id text, username text, avatar_index integer, vip_level integer, status text) language plpgsql as $$
begin
    perform private.require_caller(p_user_id);
    return query select r.other_id, r.username, r.avatar_index, r.vip_level, r.status
                 from private.relations r where r.own_id = p_user_id order by r.username, r.other_id;
end $$;
call private.expose_function('friendships_get_all');

create function friendships_get_friends(user_id text)
returns table (friend_id text, username text, avatar_index integer, vip_level integer, status text) language sql as $$
    select * from friendships_get_all(user_id) as r where r.status = 'accepted'
$$;
call private.expose_function('friendships_get_friends');

create function friendships_get_pending_requests(p_user_id text)
returns table (requester_id text, requester_data jsonb) language plpgsql as $$
begin
    perform private.require_caller(p_user_id);
    return query select f.requester, f.requester_data
                 from private.friendships f where f.target = p_user_id and not f.accepted order by f.requested_at;
end $$;
call private.expose_function('friendships_get_pending_requests');

create function friendships_get_sent_requests(p_user_id text)
returns table (target_id text, target_data jsonb) language plpgsql as $$
begin
    perform private.require_caller(p_user_id);
    return query select f.target,
                        jsonb_build_object('username', r.username, 'avatar_index', r.avatar_index, 'vip_level', r.vip_level)
                 from private.friendships f
                 join private.relations r on r.own_id = f.requester and r.other_id = f.target
                 where f.requester = p_user_id and not f.accepted order by f.requested_at;
end $$;
call private.expose_function('friendships_get_sent_requests');
