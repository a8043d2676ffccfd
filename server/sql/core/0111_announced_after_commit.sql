-- A notification makes its transaction's commit wait for every other one that notifies, each through its flush to
-- disk. When the gateway says that it announces (app.announcing), the rows are handed to it instead, and it notifies
-- after the commit in a short transaction of its own. A row inserted in any other way is announced as before.
create or replace function private.announce_insert() returns trigger language plpgsql as $$
declare
    receiver text := to_jsonb(new) ->> tg_argv[0];
    announcement text;
begin
    if receiver is null then
        return null;
    end if;
    announcement := json_build_object('table', tg_table_name, 'id', new.id, 'user', receiver)::text;
    if current_setting('app.announcing', true) = 'after commit' then
        -- One a line: a notification's JSON holds no line break.
        perform set_config('app.announcements', coalesce(current_setting('app.announcements', true), '') ||
                                                announcement || E'\n', true);
    else
        perform pg_notify('tollbrisk_inserts', announcement);
    end if;
    return null;
end $$;
