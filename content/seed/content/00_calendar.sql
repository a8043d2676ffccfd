-- The rolling calendar that dated seeds are written against. It has a schema of its own, which no player can reach.
CREATE SCHEMA IF NOT EXISTS seed;

-- A moment as the game reads dates: month/day/year and a 24-hour clock, in UTC.
CREATE OR REPLACE FUNCTION seed.date_text(moment timestamptz) RETURNS text
LANGUAGE sql STABLE AS $$
    SELECT to_char(moment AT TIME ZONE 'UTC', 'MM/DD/YYYY HH24:MI:SS')
$$;

-- One occurrence of a repeating window, written 'every PERIOD [from OFFSET] [for LENGTH]' with spans such as 7d, 36h
-- or 90m. Occurrence number 1 starts OFFSET after Monday, 1 January 2024, 00:00 UTC; without a LENGTH the windows run
-- back to back. Shift 0 is the occurrence that started last, which may be over; -1 is the one before, 1 the next.
CREATE OR REPLACE FUNCTION seed.rolling(calendar text, shift integer DEFAULT 0,
    OUT number integer, OUT starts timestamptz, OUT ends timestamptz, OUT start_text text, OUT end_text text)
LANGUAGE plpgsql STABLE AS $$
DECLARE
    spans text[] := regexp_match(calendar, '^every (\d+[dhm])(?: from (\d+[dhm]))?(?: for (\d+[dhm]))?$');
    -- In seconds, so that the session's time zone and its summer time play no part.
    period numeric := extract(epoch FROM spans[1]::interval);
    length numeric := coalesce(extract(epoch FROM spans[3]::interval), period);
    origin numeric := extract(epoch FROM timestamptz '2024-01-01 00:00+00')
                      + coalesce(extract(epoch FROM spans[2]::interval), 0);
BEGIN
    IF spans IS NULL THEN
        RAISE EXCEPTION 'a window reads like "every 7d from 2d for 36h", not "%"', calendar;
    END IF;
    number := floor((extract(epoch FROM app_now()) - origin) / period) + 1 + shift;
    starts := to_timestamp(origin + (number - 1) * period);
    ends := to_timestamp(origin + (number - 1) * period + length);
    start_text := seed.date_text(starts);
    end_text := seed.date_text(ends);
END
$$;
