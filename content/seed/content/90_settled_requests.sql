-- The ledger keeps an entry until the save that the server holds has taken it in, and for 30 days after it was
-- settled: a copy of a save that is older than that, or a letter that waited unsent for longer, is no longer told
-- apart from a new one. A request that is no letter, and one of an account that is gone, goes at 90 days, as a game
-- resends a request for far less than that.
delete from private.settled_requests s
where (s.entry is not null and s.settled_at < app_now() - interval '30 days'
       and s.entry <= (select saved.ledger_cursor from user_saves saved where saved.user_id = s.user_id))
   or ((s.entry is null or not exists (select 1 from users u where u.id = s.user_id))
       and s.settled_at < app_now() - interval '90 days');
