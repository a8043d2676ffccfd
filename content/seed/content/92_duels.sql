-- A player sees the last 20 of their ended duels, and a game judges only its latest one. A duel goes once it ended 30
-- days ago and is no longer among the 20 latest of either of its players, so each player keeps at most 20 old duels.
with ranked as (
    select s.duel_id, row_number() over (partition by s.player_id order by s.duel_id desc) as recency
    from private.duel_sides s
    join private.duels d on d.id = s.duel_id and d.settled)
delete from private.duels d
where d.settled and d.ends < app_now() - interval '30 days'
  and not exists (select 1 from ranked r where r.duel_id = d.id and r.recency <= 20);
-- A judgement is kept as long as its duel: the ledger holds what it paid.
delete from private.duel_judgments j where not exists (select 1 from private.duels d where d.id = j.duel_id);
