-- The hourly seed deletes the messages that are old. They are written in the order of their time, so a block range
-- index finds the old ones at a small part of the cost of a tree, which every message would pay for as it is written.
create index user_messages_created_at on user_messages using brin (created_at);
