-- The deals, in the order in which they are made. A purchase costs its price_count in tomans, or else the catalogue's
-- price. Each material that a deal asks for has been paid by an earlier one, so a player without a team is not stuck.
DELETE FROM deal_data;
INSERT INTO deal_data (id, price_type, price_count, reward_type1, reward_count1, reward_type2, reward_count2,
                       reward_type3, reward_count3, rocket_count) VALUES
    (1,  'Free',      0,        'Elixir', 15,        'Wood',   2,         NULL,          0,     10),
    (2,  'Coin',      2000000,  'Elixir', 25,        'Food',   1,         'Chance',      1,     25),
    (3,  'Elixir',    30,       'Coin',   3000000,   'Brick',  2,         NULL,          0,     15),
    (4,  'Wood',      2,        'Xp',     600,       'Token',  1,         NULL,          0,     0),
    (5,  'Food',      1,        'Elixir', 20,        'Stone',  2,         NULL,          0,     20),
    (6,  'Purchase1', 5900,     'Elixir', 60,        'Coin',   4000000,   'Token',       2,     50),
    (7,  'Free',      0,        'Elixir', 25,        'Soil',   2,         NULL,          0,     15),
    (8,  'Brick',     2,        'Coin',   5000000,   'Xp',     900,       NULL,          0,     20),
    (9,  'Token',     2,        'Elixir', 50,        'Tile',   2,         'Chance',      1,     30),
    (10, 'Purchase2', 14900,    'Elixir', 150,       'Coin',   10000000,  'Hero',        1,     90),
    (11, 'Free',      0,        'Food',   3,         'Cement', 3,         NULL,          0,     20),
    (12, 'Stone',     2,        'Elixir', 60,        'Xp',     1500,      NULL,          0,     30),
    (13, 'Xp',        2000,     'Coin',   12000000,  'Plaster', 3,        NULL,          0,     40),
    (14, 'Purchase3', 34900,    'Elixir', 400,       'Coin',   25000000,  'Token',       8,     180),
    (15, 'Free',      0,        'Elixir', 80,        NULL,     0,         'Hero',        1,     30),
    (16, 'Soil',      2,        'Coin',   18000000,  'Food',   4,         NULL,          0,     40),
    (17, 'Coin',      40000000, 'Elixir', 160,       'Xp',     4000,      NULL,          0,     60),
    (18, 'Purchase4', 59900,    'Elixir', 800,       'Coin',   50000000,  'ChestDragon', 1,     300),
    (19, 'Free',      0,        'Elixir', 150,       'Token',  4,         NULL,          0,     50),
    (20, 'Tile',      2,        'Xp',     8000,      'Food',   6,         NULL,          0,     70),
    (21, 'Cement',    3,        'Elixir', 200,       'Coin',   30000000,  NULL,          0,     80),
    (22, 'Purchase5', 159900,   'Elixir', 2400,      'Coin',   140000000, 'ChestDragon', 1,     700),
    (23, 'Free',      0,        'Elixir', 400,       'Token',  10,        NULL,          0,     100),
    (24, 'Plaster',   3,        'Coin',   70000000,  'Xp',     15000,     'Hero',        1,     125),
    (25, 'Purchase6', 299900,   'Elixir', 5600,      'Coin',   320000000, 'ChestDragon', 1,     1200),
    (26, 'Free',      0,        'Elixir', 1000,      'Token',  25,        'ChestDragon', 1,     200);

-- The rocket track, which the last deal fills. An 'Item' is a material that the player is short of.
DELETE FROM deal_level_data;
INSERT INTO deal_level_data (deal_index, deal_checkpoint, deal_reward_type, deal_reward_count) VALUES
    (1, 25, 'Item', 1), (2, 40, 'Elixir', 30), (3, 80, 'Item', 2), (4, 130, 'Coin', 12000000), (5, 200, 'Token', 6),
    (6, 300, 'Item', 4), (7, 425, 'Elixir', 400), (8, 600, 'Xp', 20000), (9, 700, 'Coin', 150000000),
    (10, 1000, 'Elixir', 2500);
