-- A count of requests matters only within its day: the rows of the days that are over go, so that the counts hold one
-- row for each player and target of today at most.
delete from private.request_counts where day < date_trunc('day', app_now() at time zone 'UTC');
