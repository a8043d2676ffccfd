-- The hourly seed deletes the settled requests that are old, found by the time of their settling. They are settled in
-- the order of that time, so a block range index finds them at a small part of the cost of a tree, which every
-- settled request paid for as it was written: one of the three index entries of each.
drop index private.settled_requests_settled_at_idx;
create index settled_requests_settled_at on private.settled_requests using brin (settled_at);
