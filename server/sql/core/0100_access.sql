-- Who a request runs as, and the helpers with which every table and function states who may use it.
-- The gateway serves the schema public; nothing in private can be named by a request. User ids are text everywhere.

do $$
declare
    role_name text;
begin
    foreach role_name in array array['tollbrisk_player', 'tollbrisk_guest'] loop
        begin
            execute format('create role %I nologin', role_name);
        exception when duplicate_object or unique_violation then
            null;  -- Roles belong to the cluster: another database has made it.
        end;
        if not pg_has_role(role_name, 'member') then
            execute format('grant %I to current_user', role_name);
        end if;
    end loop;
end $$;

alter default privileges revoke execute on functions from public;

-- The only way in which SQL reads the time. Nothing but the test harness gives app.now a value.
create function app_now() returns timestamptz language sql stable
return coalesce(to_timestamp(nullif(current_setting('app.now', true), '')::float8), now());

-- The signed-in player's id, or null.
create function private.caller() returns text language sql stable
return nullif(current_setting('app.user_id', true), '');

-- The value that the request asks a column to equal, or null: for policies that allow an exact look-up but no listing.
create function private.looked_up(p_column text) returns text language sql stable
return nullif(current_setting('app.look_up', true), '')::jsonb ->> p_column;

grant execute on function app_now, private.caller, private.looked_up to tollbrisk_player;

-- Refuses an acting user's id that is not the caller's.
create function private.require_caller(p_user_id text) returns void language plpgsql stable as $$
begin
    if p_user_id is null or p_user_id is distinct from private.caller() then
        raise insufficient_privilege using message = 'the user id is not the caller''s';
    end if;
end $$;

-- A table that players reach only through functions.
create procedure private.closed_table(p_table regclass) language plpgsql as $$
begin
    execute format('alter table %s enable row level security', p_table);
end $$;

-- A table that everyone reads, even before signing in, and only the operator writes.
create procedure private.content_table(p_table regclass) language plpgsql as $$
begin
    call private.closed_table(p_table);
    execute format('grant select on %s to tollbrisk_player, tollbrisk_guest', p_table);
    execute format('create policy content on %s for select using (true)', p_table);
end $$;

-- A table in which players read and add the rows that carry their own id. An upsert replaces a row only if p_replace.
create procedure private.own_rows(p_table regclass, p_owner_column name, p_replace boolean default false)
language plpgsql as $$
begin
    call private.closed_table(p_table);
    execute format('grant select, insert %s on %s to tollbrisk_player', case when p_replace then ', update' end, p_table);
    execute format('create policy own_rows on %s using (%I = private.caller())', p_table, p_owner_column);
end $$;

-- Lets signed-in players call a function. It runs with the operator's rights, so it must check the caller itself.
-- "create or replace" takes that away again: call this after every new definition.
create procedure private.expose_function(p_function regproc) language plpgsql as $$
begin
    execute format('alter function %s security definer set search_path = public, pg_temp', p_function::oid::regprocedure);
    execute format('grant execute on function %s to tollbrisk_player', p_function::oid::regprocedure);
end $$;

create function private.announce_insert() returns trigger language plpgsql as $$
declare
    receiver text := to_jsonb(new) ->> tg_argv[0];
begin
    if receiver is not null then
        perform pg_notify('tollbrisk_inserts', json_build_object('table', tg_table_name, 'id', new.id, 'user', receiver)::text);
    end if;
    return null;
end $$;

-- Sends each new row, over the realtime channel, to the player whom a column names. The table's key must be "id".
create procedure private.publish_inserts(p_table regclass, p_receiver_column name) language plpgsql as $$
begin
    execute format('create trigger publish_inserts after insert on %s for each row execute function private.announce_insert(%L)',
                   p_table, p_receiver_column);
end $$;

create function get_server_time() returns timestamptz language sql stable
return date_trunc('second', app_now());
call private.expose_function('get_server_time');
grant execute on function get_server_time to tollbrisk_guest;
