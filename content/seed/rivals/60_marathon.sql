-- Forty rivals buy a pack every hour and a half between them, mostly small ones, for the marathon's base length.
SELECT count(private.marathon_record(id, purchase, bought_at))
FROM (SELECT r.id, bought_at, jsonb_build_object(
                 'reference', c.config_amount || '/' || turn, 'marathon_id', c.config_amount,
                 'package_name', 'marathon_pack0' || pack, 'buyer_name', r.name,
                 'package_price', (private.marathon_numbers(c.config_values4))[pack],
                 'time_added', (private.marathon_numbers(c.config_values6))[pack],
                 'user_info', jsonb_build_object('avatarIndex', r.avatar, 'vipLevel', r.level)) AS purchase
      FROM configs AS c,
           generate_series(0, CASE WHEN c.config_name = 'MarathonConfige'
                              THEN (private.marathon_numbers(c.config_values2))[1] * 16 - 1 END) AS turn,
           LATERAL (SELECT private.marathon_start(c) + turn * interval '90 minutes' AS bought_at,
                           hashtext(c.config_amount || '/' || turn) & 65535 AS luck) AS drawn,
           LATERAL (SELECT (ARRAY[1, 1, 1, 1, 2, 2, 2, 3, 3, 4, 5])[1 + luck % 11] AS pack) AS chosen,
           seed.rivals AS r
      WHERE c.config_name = 'MarathonConfige' AND r.number = 20 + luck % 40 AND bought_at <= app_now()
      ORDER BY turn) AS purchases;
