-- Teams and who belongs to them. Players reach these tables only through the functions below.
-- Locks are taken in one order: the joining player, then the team's row, then whatever belongs to the team.

create table parties (
    id text primary key default gen_random_uuid()::text,
    name text not null check (length(name) <= 32 and btrim(name) <> ''),
    description text not null check (length(description) <= 200),
    logo_index integer not null default 0,
    status text not null default 'open' check (status in ('open', 'closed')),
    -- These four follow from the members: private.party_recount keeps them.
    current_members integer not null default 0,
    max_members integer not null default 0,
    score bigint not null default 0,
    ruby bigint not null default 0,
    creator_id text not null,
    required_vip_level integer not null default 0,
    created_at timestamptz not null default app_now(),
    updated_at timestamptz not null default app_now(),
    is_deleted boolean not null default false
);
create index on parties (score desc) where not is_deleted;
call private.closed_table('parties');

create table party_members (
    party_id text references parties on delete cascade,
    user_id text,
    username text check (length(username) <= 64),
    role text not null default 'member' check (role in ('creator', 'admin', 'member')),
    joined_at timestamptz not null default app_now(),
    is_active boolean not null default true,
    -- The bounds keep one member from overflowing the team's totals.
    score bigint not null default 0 check (score between 0 and 1e15),
    ruby integer not null default 0 check (ruby >= 0),
    viplevel integer not null default 0,
    avatar_index integer not null default 0,
    -- One who has left or deleted the team may post once more, until then.
    farewell_until timestamptz,
    -- One who was a member when the team was deleted may still read its chat.
    saw_deletion boolean not null default false,
    primary key (party_id, user_id)
);
create unique index one_team_each on party_members (user_id) where is_active;
call private.closed_table('party_members');

create table party_join_requests (
    id bigint generated always as identity primary key,
    party_id text not null references parties on delete cascade,
    user_id text not null,
    username text check (length(username) <= 64),
    status text not null default 'pending' check (status in ('pending', 'accepted', 'rejected', 'lapsed')),
    requested_at timestamptz not null default app_now(),
    viplevel integer not null default 0,
    avatar_index integer not null default 0,
    score bigint not null default 0 check (score between 0 and 1e15)
);
create unique index on party_join_requests (party_id, user_id) where status = 'pending';
create index on party_join_requests (user_id) where status = 'pending';
call private.closed_table('party_join_requests');

-- The seats of a team with that many rubies. Its level is the number of thresholds that it has reached.
create function private.party_cap(p_ruby bigint) returns integer language sql stable
return coalesce((
    select caps[least(1 + (select count(*) from unnest(thresholds) as threshold where p_ruby >= threshold), cardinality(caps))]
    from configs, lateral (select string_to_array(config_values12, '-')::integer[] as caps,
                                  string_to_array(config_values13, '-')::bigint[] as thresholds) as ladder
    where config_name = 'teamConfig'
    limit 1), 10);

create function private.party_recount(p_party_id text) returns parties language sql as $$
    update parties
    set current_members = total.members, score = total.score, ruby = total.ruby,
        max_members = private.party_cap(total.ruby), updated_at = app_now()
    from (select count(*) as members, coalesce(sum(score), 0) as score, coalesce(sum(ruby), 0) as ruby
          from party_members where party_id = p_party_id and is_active) as total
    where id = p_party_id
    returning parties.*;
$$;

-- Null for anyone who is not a member.
create function private.party_role(p_party_id text, p_user_id text default private.caller()) returns text
language sql stable
return (select role from party_members where party_id = p_party_id and user_id = p_user_id and is_active);

-- Locks the team, so that no role changes meanwhile, and gives the caller's role. Refuses any but the listed ones.
create function private.party_lock_as(p_party_id text, variadic p_roles text[]) returns text language plpgsql as $$
declare
    own_role text;
begin
    perform from parties where id = p_party_id for no key update;
    own_role := private.party_role(p_party_id);
    if own_role is null or own_role <> all (p_roles) then
        raise insufficient_privilege using message = 'Your role in this team does not allow that';
    end if;
    return own_role;
end $$;

-- Keeps the player from joining any other team until the transaction ends, and refuses one who has a team.
create function private.party_lock_joiner(p_user_id text) returns void language plpgsql as $$
begin
    perform pg_advisory_xact_lock(hashtextextended('party:' || p_user_id, 0));
    if exists (select from party_members where user_id = p_user_id and is_active) then
        raise 'Already a member of a team';
    end if;
end $$;

-- Seats the applicant. The caller holds the locks of the player and of the team.
create function private.party_admit(p_request_id bigint) returns void language plpgsql as $$
declare
    request party_join_requests;
begin
    update party_join_requests set status = 'accepted' where id = p_request_id and status = 'pending' returning * into request;
    if not found then
        raise 'The request has been answered';
    end if;
    if exists (select from parties where id = request.party_id and current_members >= private.party_cap(ruby)) then
        raise 'The team is full';
    end if;
    delete from party_members where party_id = request.party_id and user_id = request.user_id;
    insert into party_members (party_id, user_id, username, score, viplevel, avatar_index)
    values (request.party_id, request.user_id, request.username, request.score, request.viplevel, request.avatar_index);
    update party_join_requests set status = 'lapsed' where user_id = request.user_id and status = 'pending';
    perform private.party_recount(request.party_id);
end $$;

create function party_get_user_active_party_id(p_user_id text) returns text language plpgsql stable as $$
begin
    perform private.require_caller(p_user_id);
    return coalesce((select party_id from party_members where user_id = p_user_id and is_active), '');
end $$;
call private.expose_function('party_get_user_active_party_id');

create function party_get_user_party_info(p_user_id text, p_party_id text) returns jsonb language plpgsql stable as $$
begin
    perform private.require_caller(p_user_id);
    return coalesce((select to_jsonb(party) || jsonb_build_object('user_role', own_role, 'exists', true)
                     from parties as party, private.party_role(p_party_id) as own_role
                     where id = p_party_id and own_role is not null),
                    '{"exists": false}');
end $$;
call private.expose_function('party_get_user_party_info');

-- Anyone may look a team over, but only its members see each other's rubies.
create function party_get_full_info(p_party_id text) returns jsonb language sql stable as $$
    select jsonb_build_object('party', to_jsonb(party), 'members', (
        select coalesce(jsonb_agg(jsonb_build_object(
                   'party_id', party_id, 'party_name', party.name, 'user_id', user_id, 'username', username, 'role', role,
                   'joined_at', joined_at, 'is_active', is_active, 'score', score, 'vipLevel', viplevel,
                   'avatar_index', avatar_index, 'ruby', case when private.party_role(party_id) is null then 0 else ruby end)
                   order by joined_at, user_id), '[]')
        from party_members where party_id = party.id and is_active))
    from parties as party where id = p_party_id;
$$;
call private.expose_function('party_get_full_info');

create function party_get_top_teams(limit_count integer, order_by_field text) returns setof parties
language plpgsql stable as $$
declare
    most integer := least(greatest(limit_count, 0), 100);
begin
    if order_by_field = 'score' then
        return query select * from parties where not is_deleted order by score desc, id limit most;
    elsif order_by_field = 'ruby' then
        return query select * from parties where not is_deleted order by ruby desc, id limit most;
    else
        raise 'Teams are ordered by score or by ruby';
    end if;
end $$;
call private.expose_function('party_get_top_teams');

-- Here and below, what the server knows better is taken and ignored: the cap, the time, the role and the team's name.
create function party_create_new(p_name text, p_description text, p_logo_index integer, p_max_members integer,
                                 p_required_vip_level integer, p_creator_id text, p_creator_username text,
                                 p_initial_score bigint, p_initial_ruby bigint, p_creator_viplevel integer,
                                 p_creator_avatar_index integer, p_created_at text) returns jsonb language plpgsql as $$
declare
    new_id text;
begin
    perform private.require_caller(p_creator_id);
    perform private.party_lock_joiner(p_creator_id);
    insert into parties (name, description, logo_index, creator_id, required_vip_level)
    values (p_name, p_description, p_logo_index, p_creator_id, p_required_vip_level) returning id into new_id;
    insert into party_members (party_id, user_id, username, role, score, ruby, viplevel, avatar_index)
    values (new_id, p_creator_id, p_creator_username, 'creator', p_initial_score, p_initial_ruby, p_creator_viplevel,
            p_creator_avatar_index);
    update party_join_requests set status = 'lapsed' where user_id = p_creator_id and status = 'pending';
    return to_jsonb(private.party_recount(new_id));
end $$;
call private.expose_function('party_create_new');

create function party_update_info(p_party_id text, p_name text, p_description text, p_logo_index integer, p_status text,
                                  p_required_vip_level integer, p_max_members integer) returns void language plpgsql as $$
begin
    perform private.party_lock_as(p_party_id, 'creator', 'admin');
    update parties
    set name = p_name, description = p_description, logo_index = p_logo_index, status = p_status,
        required_vip_level = p_required_vip_level, updated_at = app_now()
    where id = p_party_id;
end $$;
call private.expose_function('party_update_info');

create function party_request_join(p_party_id text, p_user_id text, p_username text, p_party_name text, p_viplevel integer,
                                   p_avatar_index integer, p_score bigint) returns void language plpgsql as $$
declare
    party parties;
    request_id bigint;
begin
    perform private.require_caller(p_user_id);
    perform private.party_lock_joiner(p_user_id);
    select * into party from parties where id = p_party_id and not is_deleted and status = 'open' for no key update;
    if not found then
        raise 'Team not found, deleted, or not open';
    elsif p_viplevel < party.required_vip_level then
        raise 'The team asks for a higher level';
    end if;
    insert into party_join_requests (party_id, user_id, username, viplevel, avatar_index, score)
    values (p_party_id, p_user_id, p_username, p_viplevel, p_avatar_index, p_score)
    on conflict do nothing returning id into request_id;
    if not found then
        raise 'You already have a pending request for this team';
    end if;
    -- Nobody would ever answer for a rival.
    if exists (select from private.accounts where id = party.creator_id and is_rival) then
        perform private.party_admit(request_id);
    end if;
end $$;
call private.expose_function('party_request_join');

create function party_get_pending_join_requests(p_party_id text) returns jsonb language plpgsql as $$
begin
    perform private.party_lock_as(p_party_id, 'creator', 'admin');
    return (select coalesce(jsonb_agg(to_jsonb(request) - 'viplevel' || jsonb_build_object('vipLevel', viplevel) order by id), '[]')
            from (select * from party_join_requests where party_id = p_party_id and status = 'pending'
                  order by id limit 100) as request);
end $$;
call private.expose_function('party_get_pending_join_requests');

create function party_accept_join_request(p_request_id bigint) returns void language plpgsql as $$
declare
    request party_join_requests;
begin
    select * into request from party_join_requests where id = p_request_id;
    perform private.party_lock_joiner(request.user_id);
    perform private.party_lock_as(request.party_id, 'creator', 'admin');
    perform private.party_admit(p_request_id);
end $$;
call private.expose_function('party_accept_join_request');

create function party_reject_join_request(p_request_id bigint) returns void language plpgsql as $$
begin
    perform private.party_lock_as((select party_id from party_join_requests where id = p_request_id), 'creator', 'admin');
    update party_join_requests set status = 'rejected' where id = p_request_id and status = 'pending';
    if not found then
        raise 'The request has been answered';
    end if;
end $$;
call private.expose_function('party_reject_join_request');

create function party_toggle_member_admin(p_party_id text, p_user_id text) returns text language plpgsql as $$
declare
    new_role text;
begin
    perform private.party_lock_as(p_party_id, 'creator');
    update party_members set role = case role when 'admin' then 'member' else 'admin' end
    where party_id = p_party_id and user_id = p_user_id and is_active and role <> 'creator'
    returning role into new_role;
    if not found then
        raise 'No such member';
    end if;
    return new_role;
end $$;
call private.expose_function('party_toggle_member_admin');

create function party_remove_member(p_party_id text, p_user_id text) returns void language plpgsql as $$
declare
    own_role text := private.party_lock_as(p_party_id, 'creator', 'admin');
begin
    delete from party_members
    where party_id = p_party_id and user_id = p_user_id and is_active
      and (role = 'member' or role = 'admin' and own_role = 'creator');
    if not found then
        raise 'No such member that you may remove';
    end if;
    perform private.party_recount(p_party_id);
end $$;
call private.expose_function('party_remove_member');

create function party_leave_team(p_party_id text, p_user_id text) returns void language plpgsql as $$
begin
    perform private.require_caller(p_user_id);
    perform private.party_lock_as(p_party_id, 'admin', 'member');
    update party_members set is_active = false, farewell_until = app_now() + interval '1 minute'
    where party_id = p_party_id and user_id = p_user_id;
    perform private.party_recount(p_party_id);
end $$;
call private.expose_function('party_leave_team');

create function party_delete_team(p_party_id text) returns void language plpgsql as $$
begin
    perform private.party_lock_as(p_party_id, 'creator');
    update parties set is_deleted = true where id = p_party_id;
    update party_members
    set is_active = false, saw_deletion = is_active,
        farewell_until = case when role = 'creator' then app_now() + interval '1 minute' end
    where party_id = p_party_id;
    update party_join_requests set status = 'lapsed' where party_id = p_party_id and status = 'pending';
    perform private.party_recount(p_party_id);
end $$;
call private.expose_function('party_delete_team');

create function party_update_member_and_totals(p_user_id text, p_party_id text, p_username text, p_party_name text,
                                               p_role text, p_score bigint, p_ruby bigint, p_viplevel integer,
                                               p_avatar_index integer) returns jsonb language plpgsql as $$
declare
    party parties;
begin
    perform private.require_caller(p_user_id);
    perform private.party_lock_as(p_party_id, 'creator', 'admin', 'member');
    update party_members
    set username = p_username, score = p_score, ruby = p_ruby, viplevel = p_viplevel, avatar_index = p_avatar_index
    where party_id = p_party_id and user_id = p_user_id;
    party := private.party_recount(p_party_id);
    return jsonb_build_object('party_score', party.score, 'party_ruby', party.ruby);
end $$;
call private.expose_function('party_update_member_and_totals');
