-- The teams' chats: messages, news, and requests for a material or a card.

create function private.stored_date(p_moment timestamptz) returns text language sql stable
return to_char(p_moment at time zone 'UTC', 'MM/DD/YYYY HH24:MI:SS');

create table party_chat (
    id bigint generated always as identity primary key,
    party_id text not null references parties on delete cascade,
    user_id text not null,
    username text check (length(username) <= 64),
    avatar_index integer not null default 0,
    viplevel integer not null default 0,
    role text not null default 'member',
    message text not null check (length(message) between 1 and 1000),
    event_type text not null default 'user_message'
        check (event_type in ('user_message', 'news_message', 'DeleteTeam_message', 'item_request', 'card_request')),
    reply_data text check (length(reply_data) <= 1000),
    reply_key text check (length(reply_key) <= 128),
    -- The operator hides a message by clearing this.
    is_visible boolean not null default true,
    created_at timestamptz not null default app_now()
);
create index on party_chat (party_id, id);
call private.closed_table('party_chat');

-- The role and the time are the server's own, and a post starts out visible and unanswered.
create function party_chat_send_message(p_party_id text, p_user_id text, p_username text, p_avatar_index integer,
                                        p_viplevel integer, p_role text, p_message text, p_event_type text,
                                        p_created_at text, p_reply_data text, p_is_visible boolean) returns bigint
language plpgsql as $$
declare
    own_role text := private.party_role(p_party_id);
    new_id bigint;
begin
    perform private.require_caller(p_user_id);
    if own_role is null or p_event_type = 'DeleteTeam_message' then
        update party_members set farewell_until = null
        where party_id = p_party_id and user_id = p_user_id and farewell_until >= app_now()
          and p_event_type = case role when 'creator' then 'DeleteTeam_message' else 'news_message' end
        returning role into own_role;
        if not found then
            raise insufficient_privilege using message = 'You may not post that to this team';
        end if;
    end if;
    insert into party_chat (party_id, user_id, username, avatar_index, viplevel, role, message, event_type)
    values (p_party_id, p_user_id, p_username, p_avatar_index, p_viplevel, own_role, p_message, p_event_type)
    returning id into new_id;
    return new_id;
end $$;
call private.expose_function('party_chat_send_message');

create function party_chat_get_messages(p_party_id text, p_limit_count integer) returns jsonb language plpgsql stable as $$
begin
    if not exists (select from party_members
                   where party_id = p_party_id and user_id = private.caller() and (is_active or saw_deletion)) then
        raise insufficient_privilege using message = 'Not a member of this team';
    end if;
    return (select coalesce(jsonb_agg(to_jsonb(line) - 'viplevel' - 'reply_key' || jsonb_build_object(
                       'vipLevel', viplevel, 'created_at', private.stored_date(created_at)) order by id desc), '[]')
            from (select * from party_chat where party_id = p_party_id and is_visible
                  order by id desc limit least(greatest(p_limit_count, 0), 100)) as line);
end $$;
call private.expose_function('party_chat_get_messages');

-- A request is answered once, by another member, and only while its author is there to get the gift.
-- The call that answered it may be repeated with the same p_send_key.
create function party_chat_reply(p_message_id bigint, p_reply_data text, p_send_key text default null) returns jsonb
language plpgsql as $$
declare
    own_key constant text := private.caller() || '/' || p_send_key;
begin
    perform private.require_caller(p_reply_data::jsonb ->> 'userId');
    perform from party_chat
    where id = p_message_id and event_type in ('item_request', 'card_request') and user_id <> private.caller()
      and (reply_key = own_key
           or private.party_role(party_id) is not null and private.party_role(party_id, user_id) is not null);
    if not found then
        return '{"error_code": "404", "message": "No such request for you to answer"}';
    end if;
    update party_chat set reply_data = coalesce(reply_data, p_reply_data), reply_key = own_key
    where id = p_message_id and (reply_data is null or reply_key = own_key);
    if not found then
        return '{"error_code": "409", "message": "The request has been answered"}';
    end if;
    return '{"error_code": "000", "message": ""}';
end $$;
call private.expose_function('party_chat_reply');
