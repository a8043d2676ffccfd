-- The fourteen timer offers. Each holds about twice what its price buys in the shop's packs.
INSERT INTO offer_data (offer_index, offer_name, offer_coin, offer_elixir, offer_food, offer_xp, offer_price) VALUES
    (1, 'Early Bird Bag', 1500000, 50, 0, 0, 9900),
    (2, 'Elixir Spring', 600000, 200, 0, 0, 19900),
    (3, 'Forest Picnic', 0, 160, 6, 2000, 29900),
    (4, 'Gold Rush', 10000000, 150, 0, 0, 49900),
    (5, 'Battle Kit', 1200000, 100, 0, 0, 14900),
    (6, 'Wizard''s Secret', 0, 380, 0, 2500, 39900),
    (7, 'Pirate''s Haul', 12000000, 550, 5, 0, 79900),
    (8, 'Sweet Surprise', 500000, 60, 2, 0, 9900),
    (9, 'Starry Night', 1500000, 150, 0, 0, 19900),
    (10, 'Caravan Cargo', 3500000, 160, 3, 0, 29900),
    (11, 'Pet Feast', 0, 200, 25, 7000, 49900),
    (12, 'Champion''s Pack', 1000000, 90, 1, 400, 14900),
    (13, 'Dragon''s Hoard', 4500000, 300, 0, 0, 39900),
    (14, 'Royal Vault', 8000000, 600, 10, 4000, 79900)
ON CONFLICT (offer_index) DO UPDATE SET
    offer_name = excluded.offer_name, offer_coin = excluded.offer_coin, offer_elixir = excluded.offer_elixir,
    offer_food = excluded.offer_food, offer_xp = excluded.offer_xp, offer_price = excluded.offer_price;
