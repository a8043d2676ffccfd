-- The weekly event's ladder. A spin earns a little over half a point on average, so the elixir that it pays stays well
-- below what it took to get there. Newcomers need a tenth of each checkpoint. Coins grow with the village.
DELETE FROM event_checkpoint_data;
INSERT INTO event_checkpoint_data (reward_index, checkpoint, reward_type, reward_amount) VALUES
    (1, 150, 'Elixir', 15), (2, 250, 'Coin', 300000), (3, 350, 'Wooden', 1), (4, 500, 'Elixir', 40),
    (5, 650, 'Xp', 500), (6, 800, 'Coin', 1000000), (7, 1000, 'Token', 1), (8, 1300, 'Elixir', 110),
    (9, 1600, 'Golden', 1), (10, 2000, 'Coin', 2500000), (11, 2500, 'Xp', 2000), (12, 3200, 'Elixir', 280),
    (13, 4000, 'Token', 1), (14, 5000, 'Coin', 6000000), (15, 6500, 'Magical', 1), (16, 8000, 'Elixir', 700),
    (17, 10000, 'Xp', 8000), (18, 13000, 'Coin', 15000000), (19, 16000, 'Hero', 1), (20, 20000, 'Elixir', 1800),
    (21, 26000, 'Token', 1), (22, 34000, 'Coin', 40000000), (23, 45000, 'Xp', 35000), (24, 60000, 'Elixir', 5500),
    (25, 80000, 'Dragon', 1), (26, 110000, 'Coin', 130000000), (27, 150000, 'Xp', 120000),
    (28, 200000, 'Elixir', 18000), (29, 300000, 'Dragon', 1), (30, 500000, 'Elixir', 50000);
