-- A device that loses its account hands over, beside its paid goods, the requests whose answers pay into the save
-- (a prize, a gift) that the save it gives up had not carried to the server. The device that plays the account sends
-- each again under its own id, and so is answered as the first time, or carries it out now if it never arrived.

alter table handed_over_purchases add column letters jsonb not null default '[]';

-- An older game names no letters.
drop function hand_over_purchases(text, text, jsonb);
create function hand_over_purchases(p_user_id text, p_batch text, p_purchases jsonb, p_letters jsonb default '[]')
returns void language sql as $$
    select private.require_caller(p_user_id);
    insert into handed_over_purchases (user_id, batch, purchases, letters)
    values (p_user_id, p_batch, p_purchases, coalesce(p_letters, '[]'))
    on conflict do nothing;
$$;
call private.expose_function('hand_over_purchases');

drop function get_handed_over_purchases(text);
create function get_handed_over_purchases(p_user_id text) returns table (batch text, purchases jsonb, letters jsonb)
language sql stable as $$
    select private.require_caller(p_user_id);
    select held.batch, held.purchases, held.letters from handed_over_purchases held
    where held.user_id = p_user_id and held.settled_at is null
    order by held.created_at, held.batch;
$$;
call private.expose_function('get_handed_over_purchases');
