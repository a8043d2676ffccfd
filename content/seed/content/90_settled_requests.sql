-- A game resends a request for as long as it waits for the answer, which is far less than this: what is older can go.
delete from private.settled_requests where settled_at < app_now() - interval '90 days';
