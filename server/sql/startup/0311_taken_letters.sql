-- The paying letters (a prize, a gift, a cost paid at a post) whose answers a stored save of the account has taken.
-- A save notes in its field OutboxTaken, until an upload of it is stored, those that it has taken since; each stored
-- row descends from the one before it, so what a stored row has taken the account keeps for good. A batch handed over
-- later leaves them out, so that no letter is taken twice however long after, and however many others, it comes. The
-- game keeps only a short list of what it took, and so its save does not grow with every letter.

create table private.taken_letters (
    user_id text not null,
    id text not null,
    primary key (user_id, id)
);

-- A save that is not a game's (an operator's edit, a damaged row) notes nothing, and is stored as it is.
create function private.note_taken_letters() returns trigger language plpgsql security definer
set search_path = public, pg_temp as $$
declare
    taken jsonb;
begin
    begin
        taken := (new.json_data_2::jsonb ->> 'OutboxTaken')::jsonb -> 'unsaved';
    exception when others then
        return null;
    end;
    if jsonb_typeof(taken) is distinct from 'array' then
        return null;
    end if;
    insert into private.taken_letters (user_id, id)
    select new.user_id, entry -> 'letter' ->> 'id' from jsonb_array_elements(taken) entry
    where jsonb_typeof(entry -> 'letter') = 'object' and length(entry -> 'letter' ->> 'id') between 1 and 64
    on conflict do nothing;
    return null;
end $$;
create trigger note_taken_letters after insert or update of json_data_2 on user_saves
for each row execute function private.note_taken_letters();

create or replace function get_handed_over_purchases(p_user_id text)
returns table (batch text, purchases jsonb, letters jsonb)
language sql stable as $$
    select private.require_caller(p_user_id);
    select held.batch, held.purchases,
           coalesce((select jsonb_agg(letter order by place) from jsonb_array_elements(held.letters)
                         with ordinality as handed (letter, place)
                     where not exists (select 1 from private.taken_letters taken
                                       where taken.user_id = p_user_id and taken.id = letter ->> 'id')),
                    '[]')
    from handed_over_purchases held
    where held.user_id = p_user_id and held.settled_at is null
    order by held.created_at, held.batch;
$$;
call private.expose_function('get_handed_over_purchases');
