-- The staging tables moved to each connection's own temporary database
-- (own_tables.sql): the shared ones go, with whatever an old import left.
drop table if exists orvex_fin.temp_extrato_bancario;
drop table if exists orvex_fin.temp_erro_extrato_bancario;
