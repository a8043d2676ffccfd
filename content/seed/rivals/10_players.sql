-- The 120 rivals of a local server, private.rival('r1') to private.rival('r120'). A higher number is further on: three
-- of them live in each of the villages 1 to 40. Later seeds take them from the view seed.rivals.

CREATE OR REPLACE VIEW seed.rivals AS
SELECT number::integer,
       md5('rival:r' || number)::uuid::text AS id,
       name,
       -- Boys have the even faces and girls the odd ones; the names alternate in the same way.
       (2 * (number * 7 % 15) + (number + 1) % 2)::integer AS avatar,
       (village / 3 + number % 3)::integer AS level,
       village::integer,
       (20 * village + 6 + number * 5 % 13)::integer AS stars
FROM unnest(ARRAY[
         'آرش', 'نگار', 'Oliver', 'Amelia', 'خالد', 'ليلى', 'کیان', 'مهسا', 'Jasper', 'Ruby', 'طارق', 'نور',
         'بردیا', 'ترانه', 'Finn', 'Hazel', 'زياد', 'سلمى', 'سهراب', 'شیرین', 'Milo', 'Poppy', 'فيصل', 'ريم',
         'داریوش', 'پریسا', 'Captain Leo', 'Lady Ivy', 'أبو فهد', 'هند', 'بهرام', 'یلدا', 'Theo', 'Clara', 'مروان', 'دانة',
         'فرهاد', 'آناهیتا', 'Lucky Sam', 'Willow', 'سيف', 'جميلة', 'کوروش', 'رویا', 'Hugo', 'Nora', 'عمر', 'لجين',
         'سیاوش', 'گلنار', 'Big Ben', 'Daisy', 'ماجد', 'غادة', 'پویا', 'ستاره', 'Felix', 'Stella', 'راشد', 'أميرة',
         'شاهین', 'باران', 'Oscar', 'Freya', 'ياسر', 'شهد', 'مهرداد', 'نیلوفر', 'Rowan', 'Luna', 'بدر', 'رغد',
         'کاوه', 'بهاره', 'Sir Arthur', 'Queen Bea', 'صقر', 'وردة', 'اشکان', 'هستی', 'Dexter', 'Maya', 'حمزة', 'لمى',
         'رستم', 'تهمینه', 'Archie', 'Violet', 'وليد', 'ديمة', 'پرهام', 'آوا', 'Max Power', 'Scarlett', 'سلطان', 'جود',
         'بابک', 'ژاله', 'Logan', 'Iris', 'نايف', 'بسمة', 'سامان', 'مهتاب', 'Rex', 'Aurora', 'هيثم', 'رنا',
         'جمشید', 'خورشید', 'Old Tom', 'Goldie', 'عنترة', 'عبلة', 'اردشیر', 'پوران', 'Magnus', 'Victoria', 'سندباد', 'شهرزاد'
     ]) WITH ORDINALITY AS names (name, number),
     LATERAL (SELECT (number + 2) / 3 AS village) AS home;

-- A rival's public profile, as the game writes it.
CREATE OR REPLACE FUNCTION seed.rival_profile(r seed.rivals) RETURNS jsonb LANGUAGE sql IMMUTABLE
RETURN jsonb_build_object(
    'avatarIndex', r.avatar, 'userVipType', r.level, 'currentStar', r.stars, 'medalDay', 3 * r.village + r.number % 5,
    'medalAct', 31 * r.village, 'medalBuy', r.number % 4 * 15, 'medalGift', r.number % 17, 'medalBalloon', 2 * r.village,
    'medalPower', r.number % 3, 'medalVask', r.number % 2, 'medalPet', 3 * r.village, 'medalDeal', r.village / 4,
    'medalSideLeague', 12 * r.village, 'medalCard', 9 * r.village, 'medalTeamAct', r.number % 23, 'pushPoleId', '');

-- What a board shows of a rival: the last argument of private.record_score.
CREATE OR REPLACE FUNCTION seed.rival_board_data(r seed.rivals) RETURNS text LANGUAGE sql IMMUTABLE
RETURN jsonb_build_object('username', r.name, 'avatar_index', r.avatar, 'vip_level', r.level)::text;

SELECT count(private.rival('r' || number)) FROM seed.rivals;

INSERT INTO users (id, username, global_data)
SELECT id, name, seed.rival_profile(r)::text FROM seed.rivals AS r
ON CONFLICT (id) DO UPDATE SET username = excluded.username, global_data = excluded.global_data;

INSERT INTO user_sortable_data (userid, username, onlinetime, builddata, avatarindex, shieldcount, coin, elixir, star,
                                village, day, vip, otter, lion, cow, chest, cardtotal, balloon, duel, spin, attack, raid,
                                def, playtime, global_data)
SELECT id, name, seed.date_text(app_now() - number % 40 * interval '23 minutes'),
       concat_ws('-', 2 + number % 3, 1 + number % 4, 1 + number / 2 % 4, 1 + number / 3 % 4, number % 5) || E'\n'
           || concat_ws('-', 0, (number % 7 = 0)::integer, 0, (number % 5 = 0)::integer, 0),
       avatar, greatest(number * 3 % 8 - 4, 0), 300000 + village * 210000::bigint * (1 + number * 11 % 7), 20 + number % 60,
       stars, village, 3 * village + number % 5, level, village, village, village, 4 * village, 9 * village, 2 * village,
       village / 2, 380 * village + number, 18 * village, 13 * village, 7 * village, 95 * village, seed.rival_profile(r)
FROM seed.rivals AS r
ON CONFLICT (userid) DO UPDATE SET onlinetime = excluded.onlinetime;

-- The second board is that of the beginners.
SELECT count(private.record_score(board, id, stars, 'last', seed.rival_board_data(r)))
FROM seed.rivals AS r, unnest(ARRAY['topStar1', 'topStar2']) AS board
WHERE board = 'topStar1' OR village <= 5;
