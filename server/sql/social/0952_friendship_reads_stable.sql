-- The friendships' lists and the state between two players only read. Declared so, the gateway carries them out as
-- reads, counted without a write, and none of them is taken for a request that may change something.
alter function friendships_get_status(text, text) stable;
alter function friendships_get_all(text) stable;
alter function friendships_get_friends(text) stable;
alter function friendships_get_pending_requests(text) stable;
alter function friendships_get_sent_requests(text) stable;
