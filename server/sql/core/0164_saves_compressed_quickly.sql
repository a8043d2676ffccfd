-- A save's text is some ten kilobytes, compressed as its row is written, which every upload does. lz4 compresses it
-- in a fraction of the time of the default way, for a little more room. A save stored before keeps its form until it
-- is next written.
alter table user_saves alter column json_data_2 set compression lz4;
