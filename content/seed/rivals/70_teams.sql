-- Twelve teams of eight rivals each, all with free seats. Their leaders let any applicant in at once.

CREATE TEMPORARY TABLE rival_teams ON COMMIT DROP AS
SELECT number, 'rivals-' || number AS id, name, description, required_level, language
FROM (VALUES
    (1, 'شیرهای پارس', 'هر روز بازی می‌کنیم و به هم کارت می‌دهیم. خوش آمدی!', 0, 'fa'),
    (2, 'Ruby Raiders', 'We dig deep and share everything. Daily players welcome!', 0, 'en'),
    (3, 'صقور الصحراء', 'فريق نشيط يتعاون كل يوم. أهلًا بالجميع!', 0, 'ar'),
    (4, 'ستاره‌های شب', 'شب‌زنده‌دارها اینجا جمع‌اند.', 0, 'fa'),
    (5, 'Lucky Spinners', 'No pressure, just spins and good company.', 0, 'en'),
    (6, 'نجوم الخليج', 'نلعب للمتعة ونتبادل البطاقات.', 1, 'ar'),
    (7, 'یاران البرز', 'تا قله با هم! معدن را فراموش نکن.', 0, 'fa'),
    (8, 'The Night Owls', 'Open your mine box before bed.', 2, 'en'),
    (9, 'فرسان القمر', 'معًا إلى القمة.', 0, 'ar'),
    (10, 'سیمرغ طلایی', 'فقط بازیکن‌های حرفه‌ای.', 5, 'fa'),
    (11, 'Crown Guild', 'Builders of the finest villages.', 3, 'en'),
    (12, 'كنوز الشرق', 'نجمع الياقوت ونساعد الجدد.', 0, 'ar')
) AS teams (number, name, description, required_level, language);

-- Seat 0 leads and seat 1 is an admin. The rivals of the first villages are too new for a team.
CREATE TEMPORARY TABLE rival_seats ON COMMIT DROP AS
SELECT team.id AS party_id, team.number AS team_number, team.language, seat, r.id, r.name, r.avatar, r.level, r.stars,
       r.village, CASE seat WHEN 0 THEN 'creator' WHEN 1 THEN 'admin' ELSE 'member' END AS role
FROM rival_teams AS team, generate_series(0, 7) AS seat, seed.rivals AS r
WHERE r.number = 121 - team.number - 12 * seat;

INSERT INTO parties (id, name, description, logo_index, creator_id, required_vip_level)
SELECT team.id, team.name, description, number - 1, leader.id, required_level
FROM rival_teams AS team JOIN rival_seats AS leader ON leader.party_id = team.id AND seat = 0
ON CONFLICT DO NOTHING;

INSERT INTO party_members (party_id, user_id, username, role, score, ruby, viplevel, avatar_index)
SELECT party_id, id, name, role, stars, village * (13 - team_number) / 12, level, avatar FROM rival_seats
ON CONFLICT DO NOTHING;

SELECT count(private.party_recount(id)) FROM rival_teams;

-- Their profile cards name their teams.
UPDATE user_sortable_data AS stats
SET global_data = stats.global_data || jsonb_build_object('teamId', p.id, 'teamName', p.name, 'teamLogo', p.logo_index)
FROM rival_seats AS s JOIN parties AS p ON p.id = s.party_id
WHERE stats.userid = s.id;

UPDATE users SET global_data = stats.global_data::text
FROM rival_seats AS s JOIN user_sortable_data AS stats ON stats.userid = s.id
WHERE users.id = s.id;

-- A chat in which the rivals have been quiet for a day gets a new round of talk and requests.
INSERT INTO party_chat (party_id, user_id, username, avatar_index, viplevel, role, message, event_type, created_at)
SELECT party_id, id, name, avatar, level, role,
       CASE event_type WHEN 'item_request' THEN (team_number % 7)::text
                       WHEN 'card_request' THEN (team_number * 5)::text
                       ELSE CASE language WHEN 'fa' THEN fa WHEN 'ar' THEN ar ELSE en END END,
       event_type, app_now() - (6 - seat) * interval '37 minutes'
FROM rival_seats AS s
JOIN (VALUES
    (0, 'user_message', 'سلام به همه! امروز معدن یادتان نرود.', 'Morning, all! Remember the mine today.', 'صباح الخير! لا تنسوا المنجم اليوم.'),
    (1, 'news_message', '2 یاقوت برای تیم ساخته شد!', '2 rubies made for the team!', '2 من الياقوت صُنعت للفريق!'),
    (2, 'user_message', 'بالاخره دهکده‌ام تمام شد 🎉', 'Finished my village at last 🎉', 'أكملت قريتي أخيرًا 🎉'),
    (3, 'card_request', NULL, NULL, NULL),
    (4, 'item_request', NULL, NULL, NULL),
    (5, 'user_message', 'دمتان گرم، بهترین تیم!', 'Thanks, best team ever!', 'شكرًا، أنتم أفضل فريق!')
) AS line (seat, event_type, fa, en, ar) USING (seat)
WHERE NOT EXISTS (SELECT FROM party_chat AS c JOIN rival_seats AS poster ON poster.id = c.user_id
                  WHERE c.party_id = s.party_id AND c.created_at > app_now() - interval '1 day')
ORDER BY party_id, seat;
