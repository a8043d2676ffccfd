-- The settling kept a gateway's count only if a limit applies to it, by a look-up of the operator's limits for each
-- row (a third of the settling's time with a batch of 7,500 rows): the limits are now read once for the batch, as a set
-- of the targets that have one in each scope. A player's count stays when its target has a limit of its own or the
-- players have one for every target ('*'); an address's when its target has one and the address is known.
create or replace function private.settle_counts(p_counts jsonb)
returns table (scope text, subject text, target text, minute bigint, minute_requests integer, day bigint,
               day_requests integer, day_bytes bigint)
language sql as $$
    with given as (
        select g.scope, g.subject, g.target, to_timestamp(g.minute) at time zone 'UTC', g.minute_requests,
               to_timestamp(g.day) at time zone 'UTC', g.day_requests, g.day_bytes
        from jsonb_to_recordset(p_counts) as g (scope text, subject text, target text, minute bigint,
                                                minute_requests integer, day bigint, day_requests integer,
                                                day_bytes bigint)
        where case g.scope
            when 'player' then g.target in (select l.target from private.request_limits l where l.scope = 'player')
                or exists (select from private.request_limits l where l.scope = 'player' and l.target = '*')
            when 'address' then g.subject <> ''
                and g.target in (select l.target from private.request_limits l where l.scope = 'address')
            else false end
        order by g.scope, g.subject, g.target),
    settled as (
        insert into private.request_counts as c select * from given
        on conflict (scope, subject, target) do update set
            minute_requests = case when c.minute = excluded.minute then c.minute_requests + excluded.minute_requests
                                   when c.minute > excluded.minute then c.minute_requests
                                   else excluded.minute_requests end,
            minute = greatest(c.minute, excluded.minute),
            day_requests = case when c.day = excluded.day then c.day_requests + excluded.day_requests
                                when c.day > excluded.day then c.day_requests
                                else excluded.day_requests end,
            day_bytes = case when c.day = excluded.day then c.day_bytes + excluded.day_bytes
                             when c.day > excluded.day then c.day_bytes
                             else excluded.day_bytes end,
            day = greatest(c.day, excluded.day)
        returning c.*)
    select s.scope, s.subject, s.target, extract(epoch from s.minute)::bigint, s.minute_requests,
           extract(epoch from s.day)::bigint, s.day_requests, s.day_bytes
    from settled s;
$$;
