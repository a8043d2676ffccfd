-- The rivals who have reached the duels. Those further on play for higher bets.
INSERT INTO private.duel_rivals (player_id, player_info, village, bet)
SELECT id, concat_ws('-', avatar, level, 3 * village + number % 5, village, name), village, 1 + number % 2 + village / 15
FROM seed.rivals
WHERE village >= 8
ON CONFLICT (player_id) DO NOTHING;
