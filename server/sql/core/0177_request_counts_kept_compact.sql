-- The counts' pages were kept nine tenths empty, so that the players' rows, each then updated under its own lock at
-- every request, seldom shared one. Only the gateways' settling writes them now, once a second each, in the order of
-- their key: the sparse pages made the table about six times the size of its rows (440 MB for 285,000 rows after a
-- half hour of 15,000 players), all of it held in the buffers. A row's page keeps room for its next versions, which
-- the settling writes about once a second while its player plays, so that they seldom need a new index entry.
alter table private.request_counts set (fillfactor = 70);
-- Written anew at the new fill, in the order of the key that the settling follows.
cluster private.request_counts using request_counts_pkey;
